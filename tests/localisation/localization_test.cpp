/*
 * Checks the path from a device locale to the words and pictures on screen. LanguageUtility turns
 * the locale into a language, the settings service holds the current one, and LocalizationManager
 * looks keys up in its tables. Components on a node and the language selector react when that
 * language changes. Most tests start a TestApp, whose log shows which lookups count as errors.
 */
#include "localisation/language_selector.h"
#include "localisation/localization_manager.h"
#include "localisation/localization_settings_service.h"
#include "localisation/localize.h"
#include "localisation/localized_image.h"
#include "localisation/localized_text.h"
#include "localisation/quick_localization_tool.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/test_app.h"

namespace mosaria {

namespace {

using enum LanguageType;

TEST(Localization, TheLocaleChoosesTheLanguageAndTheServerCode) {
    // The language and the server code are chosen separately: Italian and Norwegian are languages
    // of the game, yet their requests go out as "en". Locales with no language here, including an
    // empty one, give English.
    const struct {
        const char* locale;
        LanguageType language;
        const char* head;
    } cases[] = {{"de_DE.UTF-8", German, "de"},
                 {"pt_PT", Portuguese, "pt_BR"},
                 {"it", Italian, "en"},
                 {"es_ES", Spanish, "es_419"},
                 {"zh_CN", ChineseSimplified, "zh"},
                 {"zh_HK", ChineseTraditional, "zh-TW"},
                 {"nb_NO", Norwegian, "en"},
                 {"id_ID", English, "en"},
                 {"hi_IN", English, "en"},
                 {"C", English, "en"},
                 {"", English, "en"}};
    for (const auto& [locale, language, head] : cases) {
        EXPECT_EQ(LanguageUtility::FromLocale(locale), language) << locale;
        EXPECT_EQ(LanguageUtility::GetServerCode(language), head) << locale;
    }
    // A value without a name is shown as its number.
    EXPECT_EQ(LanguageUtility::GetLanguageNativeName(LanguageType{40}), "40");
}

TEST(Localization, TheGameStartsInTheDevicesLanguage) {
    TestApp app({.locale = "fr_FR"});
    EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguageRequestHead(), "fr");
    EXPECT_EQ(Localize("Level {0}", 7), "Niveau 7");
    EXPECT_EQ(Localize(MonthName(std::chrono::March)), "Mars");
    // A key without a translation comes back as it stands and leaves no warning.
    EXPECT_EQ(Localize("Not in the table"), "Not in the table");
    EXPECT_TRUE(app.Logged().Warnings().empty());

    // One argument cannot fill two placeholders, so the pattern is returned unfilled and the error
    // is logged.
    EXPECT_EQ(Localize("{0} of {1}", 1), "{0} of {1}");
    EXPECT_EQ(app.Logged().Count("Format error for key '{0} of {1}'"), 1);
}

TEST(Localization, LookupsFallBackToOtherTablesAndThenToTheKey) {
    TestApp app({.locale = "ja_JP"});
    const auto table = std::make_shared<LocalizationData>();
    table->category = "Shop";
    table->AddOrUpdateItem("Buy", German, "Kaufen");
    table->AddOrUpdateItem("The", German, "");
    LocalizationManager manager({table}, German);
    int changes = 0;
    manager.OnLanguageChanged.Subscribe(RunOwner(), [&](LanguageType, LanguageType) { ++changes; });

    // German is already current and Japanese has no texts in the table, so neither call may raise
    // the change event.
    manager.ChangeLanguage(German);
    manager.ChangeLanguage(Japanese);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(app.Logged().Count("Language Japanese is not supported!"), 1);

    // No category is named, yet the text is found in the "Shop" table.
    EXPECT_EQ(manager.GetLocalizedText("Buy"), "Kaufen");
    // An empty translation counts as found and is returned empty, while the missing "Sell" falls
    // back to its key.
    EXPECT_EQ(manager.GetLocalizedText("The", "Shop"), "");
    EXPECT_EQ(manager.GetLocalizedText("Sell", "Shop"), "Sell");
    EXPECT_EQ(app.Logged().Count("not found in category"), 0);
    manager.RemoveLocalizationData(table);
    // With its only table gone the manager returns the key, and the log names "Common", the
    // category used when none is given.
    EXPECT_EQ(manager.GetLocalizedText("Buy"), "Buy");
    EXPECT_EQ(app.Logged().Count("Localization key 'Buy' not found in category 'Common'"), 1);
}

TEST(LocalizedComponents, FollowTheLanguageWhileShownAndCatchUpAfterwards) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Label");
    auto& text = node.Add<Text>("Play");
    // No key is set here: the label's own text, "Play", serves as the key.
    auto& localized = node.Add<LocalizedText>();
    localized.useLanguageSpecificFont = true;
    localized.languageFonts = {{German, "Noto Sans"}};
    const SpritePtr plain = LoadSprite("icons/play");
    auto& image = node.Add<Image>(plain);
    node.Add<LocalizedImage>().AddLanguageImage(German, LoadSprite("icons/star"));

    LocalizationSettingsService::SetLanguage(German);
    EXPECT_EQ(text.GetText(), "Spielen");
    EXPECT_NE(image.GetSprite(), plain);

    // A hidden label keeps its German text through the change and is brought up to date when it is
    // shown again.
    node.SetActive(false);
    LocalizationSettingsService::SetLanguage(French);
    EXPECT_EQ(text.GetText(), "Spielen");
    node.SetActive(true);
    EXPECT_EQ(text.GetText(), "Jouer");
    // French has no entry in languageFonts, so the German font stays. The image behaves
    // differently: without a French picture it returns to the original sprite.
    EXPECT_EQ(text.Font(), "Noto Sans");
    EXPECT_EQ(image.GetSprite(), plain);

    localized.SetLocalizationKey("Level {0}");
    // The new key has a placeholder, so its parameter must be given before the text is complete.
    localized.SetFormatParameters({"3"});
    EXPECT_EQ(text.GetText(), "Niveau 3");
}

TEST(LanguageSelector, WrapsRoundAndFollowsOtherChanges) {
    TestApp app;
    Node& node = app.AddCanvas().AddChild("Selector");
    auto& selector = node.Add<LanguageSelector>();
    selector.currentLanguageText = &node.Add<Text>();
    app->Step();

    // English is first and Portuguese_p last in the selector's order, so one step back from
    // English wraps to the end and one step on returns.
    selector.SelectPreviousLanguage();
    EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguage(), Portuguese_p);
    selector.SelectNextLanguage();
    EXPECT_EQ(LocalizationSettingsService::GetCurrentLanguage(), English);
    LocalizationSettingsService::SetLanguage(French);
    // The step starts from French, which was set outside the selector, and German follows it.
    // Starting from the selector's own last choice, English, would ignore that change.
    selector.SelectNextLanguage();
    EXPECT_EQ(selector.currentLanguageText->GetText(), "Deutsch");
}

TEST(QuickLocalizationTool, KeysAreCutBetweenCharacters) {
    // Punctuation is dropped, letters become lower case, and the space and the line break each
    // give one underscore.
    EXPECT_EQ(QuickLocalizationTool::GenerateKeyFromText("Let's Go,\r\nNow!"), "lets_go_now");
    const std::string start(49, 'a');
    // "é" takes two bytes in UTF-8, so a cut after 50 bytes would split the first one. It is kept
    // whole and the second is dropped.
    EXPECT_EQ(QuickLocalizationTool::GenerateKeyFromText(start + "éé"), start + "é");
}

}  // namespace

}  // namespace mosaria
