/*
 * Builds the stars and badges as nodes with running tweens, and lists them as named effects.
 * GameEffects pairs a name and a length with a builder that receives the root to fill. The snap
 * uses AddBurst alone, while a badge puts a pill with its own stars beside a wider burst. Nothing
 * ties an entry's length to its tweens except the shared constants, so a step added to a sequence
 * has to be added to the length too.
 */
#include "game_screen/play/effects.h"
#include "platform/tween/tween.h"
#include "ui_framework/fit/safe_area.h"
#include "ui_framework/style/kit.h"

namespace mosaria {
namespace {

/// Stars that fly apart from one point, turning, and dwindle.
struct Burst {
    int count;
    Vec2 reach;
    float starSize;
    float seconds;
};

constexpr Burst kSnapBurst{.count = 10, .reach = Vec2(300), .starSize = 104, .seconds = 0.6f};
// The unequal reach makes the stars end on an ellipse, wider than it is high, to suit the badge's
// shape.
constexpr Burst kPraiseBurst{.count = 14, .reach = {500, 250}, .starSize = 84, .seconds = 0.95f};
/// Every other star is a small white glint that does not fly as far.
constexpr float kGlintShare = 0.68f;
constexpr float kStarTurn = 120;
constexpr float kStarGrowShare = 0.25f;

struct Badge {
    Praise praise;
    TextKey words;
    Color top;
    Color bottom;
    int stars;
    /// From the point at which it is played.
    float drop;
};

// Great alone has a drop, because ShowPraise plays it at the top edge of the screen; the two
// places have to change together.
constexpr Badge kBadges[] = {
    {Praise::Good, "Good!"_loc, Color::Rgb(0x62B98A), palette::kAccent, 1, 0},
    {Praise::Great, "Great!"_loc, Color::Rgb(0x63BFFF), Color::Rgb(0x2A8BDB), 2, 430},
    {Praise::Excellent, "Excellent!"_loc, Color::Rgb(0xFF9F5A), Color::Rgb(0xE8603C), 3, 0},
};

constexpr Vec2 kBadgeSize{620, 168};
constexpr float kBadgeRim = 10;
constexpr float kBadgeStarSize = 116;
constexpr float kBadgeStarPitch = 104;
constexpr float kBadgeStarTilt = -16;
constexpr float kBadgeStarDelay = 0.1f;
constexpr float kBadgeInSeconds = 0.35f;
constexpr float kBadgeHoldSeconds = 0.9f;
constexpr float kBadgeOutSeconds = 0.3f;
constexpr float kBadgeRise = 70;

void AddBurst(Node& parent, const Burst& burst) {
    for (int i = 0; i < burst.count; ++i) {
        const bool isGlint = i % 2 == 1;
        const float share = isGlint ? kGlintShare : 1;
        // Star 0 goes straight up and the rest are spread evenly: 10 stars stand 36 degrees apart.
        // Gold and glint alternate all the way round only for an even count.
        const Vec2 direction = Rotated({0, 1}, 360.0f * static_cast<float>(i) / static_cast<float>(burst.count));
        Node& star = AddIcon(parent, "Star", isGlint ? "glint" : "gold_star", Color::White(),
                             Sized(Vec2(burst.starSize * share)))
                         .GetNode();
        // A glint of the snap ends 300 * 0.68 = 204 units out, a gold star 300.
        TweenAnchoredPosition(star, direction * burst.reach * share, burst.seconds).SetEase(Ease::OutCubic);
        TweenRotation(star, isGlint ? kStarTurn : -kStarTurn, burst.seconds);
        // Growing and dwindling together fill the burst's time: of 0.6 s, 0.15 s go to growing and
        // 0.45 s to dwindling.
        Sequence(star.SetScale(0.0f))
            .Then(TweenScale(star, 1.0f, burst.seconds * kStarGrowShare))
            .Then(TweenScale(star, 0.0f, burst.seconds * (1 - kStarGrowShare)).SetEase(Ease::InQuad));
    }
}

/// They fan out along the badge's top edge, and pop up one after another.
void AddBadgeStars(Node& pill, int count) {
    for (int i = 0; i < count; ++i) {
        // Steps from the middle of the row: -1, 0, 1 for three stars, -0.5 and 0.5 for two, 0 for
        // one.
        const float side = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
        // The squared term lowers the outer stars into an arc: of three, the middle one sits at 84
        // + 28 = 112 and its neighbours at 96.
        const Vec2 offset{side * kBadgeStarPitch, kBadgeSize.y / 2 + 28 - 16 * side * side};
        Node& star =
            AddIcon(pill, "Star", "gold_star", Color::White(), At(anchor::kCenter, offset, Vec2(kBadgeStarSize)))
                .GetNode();
        star.SetRotation(side * kBadgeStarTilt).SetScale(0.0f);
        // The third star starts at 0.3 s and is full at 0.65 s, well before the pill begins to
        // fade at 1.25 s.
        TweenScale(star, 1.0f, kBadgeInSeconds)
            .SetEase(Ease::OutBack)
            .SetDelay(kBadgeStarDelay * static_cast<float>(i + 1));
    }
}

void BuildBadge(Node& root, const Badge& badge) {
    // A node without size, from which both the burst and the pill are placed; y points up, so a
    // drop is negative.
    Node& centre = root.AddChild("Centre").Place(anchor::kCenter, {0, -badge.drop}, {0, 0});
    if (badge.drop > 0) centre.Add<TopSafeAreaAdapter>();
    AddBurst(centre, kPraiseBurst);

    Node& pill = AddCard(centre, "Badge", Sized(kBadgeSize), kFullyRounded);
    AddShape(pill, "Fill", Color::White(), kFullyRounded, Filling(Insets::All(kBadgeRim)))
        .SetGradient(badge.top, badge.bottom);
    AddLabel(pill, "Words", badge.words, text_style::kHeadline.In(Color::White()),
             Filling({.left = 56, .right = 56, .top = 8}));
    AddBadgeStars(pill, badge.stars);

    // The Group is on the pill, so the fade takes the words and stars with it but not the burst,
    // which is over after 0.95 s.
    auto& group = pill.SetScale(0.0f).Add<Group>();
    Sequence(pill)
        .Then(TweenScale(pill, 1.0f, kBadgeInSeconds).SetEase(Ease::OutBack))
        .Pause(kBadgeHoldSeconds)
        .Then(TweenAlpha(group, 0, kBadgeOutSeconds))
        .With(TweenAnchoredPosition(pill, {0, kBadgeRise}, kBadgeOutSeconds).SetEase(Ease::InQuad));
}

}  // namespace

EffectRepository GameEffects() {
    EffectRepository effects;
    effects.data.push_back({"snap", kSnapBurst.seconds, {[](Node& root) { AddBurst(root, kSnapBurst); }}});
    for (const Badge& badge : kBadges) {
        // The builder runs after this function has returned. It may hold a reference because
        // kBadges is static; a local table would dangle.
        effects.data.push_back({std::string(EffectNameOf(badge.praise)),
                                kBadgeInSeconds + kBadgeHoldSeconds + kBadgeOutSeconds,
                                {[&badge](Node& root) { BuildBadge(root, badge); }}});
    }
    return effects;
}

// The views point at string literals, so they stay valid. The same name picks the effect and the
// sound, so both follow a change here.
std::string_view EffectNameOf(Praise praise) {
    switch (praise) {
        case Praise::Good:
            return "good";
        case Praise::Great:
            return "great";
        case Praise::Excellent:
            return "excellent";
        case Praise::None:
            break;
    }
    return {};
}

}  // namespace mosaria
