/*
 * Sends known pixels through textures, render targets, shaders and mipmaps and reads them back to
 * compare. ReadBack is the common way out: it returns a bitmap of the size asked for, whatever the
 * size of the texture. The last test covers the cache on its own, without an app.
 */
#include "easel.h"
#include "platform/render/offscreen.h"
#include "platform/render/recent_cache.h"
#include "platform/render/shader.h"

namespace mosaria {
namespace {

Material MaterialOf(std::string source) {
    return Material(std::make_shared<Shader>(Shader{"test", std::move(source)}));
}

TEST(Texture, APictureComesBackAsItWentIn) {
    TestApp app;
    Bitmap bitmap = Quadrants(3);
    // The fourth byte is the alpha of the upper left pixel, which makes the picture not opaque.
    // Its red must still come back as 255, so alpha may not be multiplied into the colours on the
    // way.
    bitmap.pixels[3] = 128;
    const TexturePtr texture = app.Await(DecodeTexture(*EncodePng(bitmap)));
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->IsOpaque());
    EXPECT_EQ(ReadBack(*texture, bitmap.size).pixels, bitmap.pixels);
    EXPECT_EQ(app.Await(DecodeTexture("no picture")), nullptr);
    EXPECT_EQ(LoadTexture("no/such/picture"), nullptr);
}

TEST(Texture, ReadingBackSmallAveragesEveryPixel) {
    TestApp app;
    const TexturePtr target = Texture::Target({64, 64}, PixelFormat::R8);
    Mesh stripe;
    stripe.AddQuad({10, 10, 1, 4}, Rect::Unit(), Color::White());
    // The stripe covers a part of the target, so the rest needs a known value first.
    ClearTarget(*target);
    // The last rectangle is what gets mapped onto the whole target. A stripe 1 wide out of 4 fills
    // 16 of the 64 columns, so the average of the target is 0.25.
    DrawToTarget(*target, stripe, {10, 10, 4, 4});
    EXPECT_TRUE(IsColor(ReadBack(*target, {4, 4}).At(0, 2), kRed));
    EXPECT_TRUE(IsColor(ReadBack(*target, {1, 1}).At(0, 0), {0.25f, 0, 0, 1}));
}

TEST(Material, ItsValuesReachTheShaderAndDoNotLingerForTheNext) {
    TestApp app;
    Material material = MaterialOf(R"(
        uniform float _Gain;
        uniform sampler2D _Mask;
        vec4 Shade() { return vec4(texture(_MainTex, uv).r * _Gain, texture(_Mask, uv).b, 0.0, 1.0); })");
    // Copied before any value is set; the values set on material afterwards must not reach it.
    const Material blank = material;
    material.SetFloat("_Gain", 0.5f);
    // The shader has no such uniform. The material keeps the value all the same, and drawing goes
    // on undisturbed.
    material.SetFloat("_Unknown", 3);
    material.SetTexture("_Mask", Texture::FromBitmap(Bitmap::Filled({1, 1}, {0, 0, 0.25f, 1})));
    const TexturePtr source = Texture::FromBitmap(Bitmap::Filled({1, 1}, kRed));
    const TexturePtr target = Texture::Target({3, 3}, PixelFormat::RG8);

    CopyToTarget(*target, *source, &material);
    EXPECT_TRUE(IsColor(ReadBack(*target, {3, 3}).At(1, 1), {0.5f, 0.25f, 0, 1}));
    CopyToTarget(*target, *source, &blank);
    // Without values the gain is 0 and the missing mask reads as white: no red and full green. A
    // gain or mask left over from the copy before would show here.
    EXPECT_TRUE(IsColor(ReadBack(*target, {3, 3}).At(1, 1), kGreen));
    EXPECT_EQ(material.GetFloat("_Unknown"), 3);
}

TEST(Material, AMissingOrBrokenShaderDrawsNothing) {
    TestApp app;
    EXPECT_EQ(FindShader("no_such_shader"), nullptr);
    const Material broken = MaterialOf("not a shader");
    const TexturePtr target = Texture::Target({1, 1}, PixelFormat::RGBA8);
    ClearTarget(*target, kBlue);
    // A broken shader must leave the target as it was, so it is filled with blue beforehand and
    // not simply left empty.
    CopyToTarget(*target, *Texture::FromBitmap(Quadrants(1)), &broken);
    EXPECT_TRUE(IsColor(ReadBack(*target, {1, 1}).At(0, 0), kBlue));
}

TEST(Texture, OneThatOutlivesItsRunDoesNotHarmTheNext) {
    TestApp app;
    TexturePtr old = Texture::FromBitmap(Quadrants(1));
    app.Restart();
    const TexturePtr fresh = Texture::FromBitmap(Bitmap::Filled({1, 1}, kGreen));
    // The new texture is made first, so that it could have taken over whatever the old one stood
    // for. Using and then releasing the old one must not touch it.
    old->GenerateMipmaps();
    old.reset();
    EXPECT_TRUE(IsColor(ReadBack(*fresh, {1, 1}).At(0, 0), kGreen));
}

TEST(RecentCache, DropsWhatWasUsedLongestAgo) {
    RecentCache<int> cache(10);
    cache.Add("a", 1, 4);
    cache.Add("b", 2, 4);
    // Finding "a" makes it the more recent one. Adding "c" brings the total to 12 of 10, so "b"
    // goes and 8 remain.
    cache.Find("a");
    cache.Add("c", 3, 4);
    EXPECT_TRUE(cache.Find("a") && !cache.Find("b") && cache.Find("c"));
    // Costs more than the whole cache may hold. The caller still gets the value, but the other
    // entries are pushed out.
    EXPECT_EQ(cache.Add("huge", 4, 100), 4);
    EXPECT_FALSE(cache.Find("c"));
}

}  // namespace
}  // namespace mosaria
