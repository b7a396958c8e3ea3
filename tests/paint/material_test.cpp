// Material properties and shader lookup.
#include "paint_helpers.h"

namespace {
using MaterialTest = PaintTest;

// A property that was never set reads as the default its shader declares, so these checks have to
// run before the first SetFloat or SetColor.
TEST_F(MaterialTest, PropertiesReadTheirValueOrTheShadersDefault) {
    Material m(PaintShader());
    EXPECT_EQ(Shader::Find("Paint"), PaintShader());
    EXPECT_EQ(Shader::Find("Scribble"), ScribbleShader());
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_FactorA"), 1);
    EXPECT_FLOAT_EQ(m.GetFloat("_CullMode"), 2);
    EXPECT_EQ(m.GetColor("_Color"), Color::white());
    EXPECT_TRUE(m.HasProperty("_MaskTex"));
    // The two programs declare different properties: "_SourceTex" belongs to Scribble and
    // "_FactorA" to Paint, so each is absent from the other.
    EXPECT_FALSE(m.HasProperty("_SourceTex"));
    EXPECT_FALSE(Material(ScribbleShader()).HasProperty("_FactorA"));

    const uint64_t revision = m.revision();
    m.SetFloat("_Cutoff", 0.25f);
    m.SetColor("_Color", Color(0.5f, 0, 0, 1));
    // The shader does not declare "_Custom", yet the value is stored and HasProperty then reports
    // it. A name neither declared nor set, such as "_Nothing", reads as 0.
    m.SetFloat("_Custom", 3);
    EXPECT_GT(m.revision(), revision);
    EXPECT_FLOAT_EQ(m.GetFloat("_Cutoff"), 0.25f);
    EXPECT_EQ(m.GetColor("_Color"), Color(0.5f, 0, 0, 1));
    EXPECT_TRUE(m.HasProperty("_Custom"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Custom"), 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0);
}

TEST_F(MaterialTest, RenderTargetPropertiesFollowTheTargetsStorage) {
    Material m(ScribbleShader());
    RenderTexture rt(2, 2);
    m.SetTexture("_RenderTex", &rt);
    EXPECT_EQ(m.GetRenderTexture("_RenderTex"), &rt);
    EXPECT_EQ(m.GetTexture("_RenderTex"), rt.texture().get());
    rt.Resize(4, 4);
    // Resizing may give the target new storage, so the material must look the texture up through
    // the target instead of keeping the one seen by SetTexture.
    EXPECT_EQ(m.GetTexture("_RenderTex"), rt.texture().get());
    auto picture = Solid(1, 1, {1, 1, 1, 1});
    // A plain texture under the same name replaces the render target, which must not linger behind
    // it.
    m.SetTexture("_RenderTex", picture.get());
    EXPECT_EQ(m.GetRenderTexture("_RenderTex"), nullptr);
    EXPECT_EQ(m.GetTexture("_RenderTex"), picture.get());
}

TEST_F(MaterialTest, WrongTypesAndBadValuesAreLoggedWithAFallback) {
    Material m(PaintShader());
    m.SetColor("_Alpha", Color::red());
    EXPECT_TRUE(Logged("\"_Alpha\" is a float property, not a colour"));
    // The rejected colour leaves the float untouched, still at its default.
    EXPECT_FLOAT_EQ(m.GetFloat("_Alpha"), 1);

    // A blend factor that is no factor reads as One (source) and Zero (destination): a copy.
    m.SetFloat("_BlendSrc", 12);
    // 2.5 is within the range but falls between two factors, so it is refused as well. With One
    // and Zero, red becomes 10 * 1 + 200 * 0 = 10.
    m.SetFloat("_BlendDst", 2.5f);
    auto picture = Solid(1, 1, {10, 20, 30, 40});
    RenderTexture rt(1, 1);
    Fill(rt, {200, 200, 200, 200});
    Stamp(rt, Rect(0, 0, 1, 1), picture.get(), m);
    EXPECT_TRUE(Logged("_BlendSrc = 12.000000 is not a blend factor (0 to 10); using One"));
    EXPECT_EQ(At(rt, 0, 0), (Px{10, 20, 30, 40}));
}

TEST_F(MaterialTest, UnknownShadersAndShaderlessMaterialsDrawNothing) {
    EXPECT_EQ(Shader::Find("Nope"), nullptr);
    EXPECT_TRUE(Logged("no shader named \"Nope\""));
    Material m(nullptr);
    EXPECT_TRUE(Logged("without a shader"));
    RenderTexture rt(1, 1);
    auto picture = Solid(1, 1, {10, 20, 30, 40});
    Stamp(rt, Rect(0, 0, 1, 1), picture.get(), m);
    EXPECT_EQ(At(rt, 0, 0), (Px{0, 0, 0, 0}));
    // Zero pixels alone could also come from a draw that wrote zeros; a revision equal to a new
    // target's shows that nothing was drawn.
    EXPECT_EQ(rt.revision(), RenderTexture(1, 1).revision());
}

TEST_F(MaterialTest, RegisteredProgramsDrawLikeTheBuiltIns) {
    // A program of our own: the inverse of its texture's colour, alpha kept.
    ShaderProgram p;
    p.name = "TestInvert";
    p.properties = StandardProperties();
    p.properties.push_back({"_MainTex", PropertyType::Texture});
    p.samplers = {"_MainTex"};
    p.prepare = [](const Material&, BlendFactor, BlendFactor, FragmentConstants& k) { k.samplers = 1; };
    p.fragment = [](const FragmentConstants&, const uint8_t* const texels[kMaxSamplers], uint8_t* out,
                    int n) {
        // Every fourth byte is alpha and is copied; the others are inverted, so 10 becomes 245.
        for (int i = 0; i < 4 * n; ++i) out[i] = i % 4 == 3 ? texels[0][i] : uint8_t(255 - texels[0][i]);
    };
    const Shader* invert = Shader::Register(p);
    ASSERT_NE(invert, nullptr);
    // Names are unique: the second registration returns null and the first stays available to Find
    // below.
    EXPECT_EQ(Shader::Register(p), nullptr);
    EXPECT_TRUE(Logged("already registered"));
    ShaderProgram bad = p;
    // A fresh name keeps the duplicate check from rejecting this program before its sampler is
    // examined.
    bad.name = "TestBad";
    bad.samplers = {"_Missing"};
    EXPECT_EQ(Shader::Register(bad), nullptr);
    EXPECT_TRUE(Logged("sampler \"_Missing\" is not a declared texture property"));

    Material m(Shader::Find("TestInvert"));
    auto picture = Solid(3, 1, {10, 20, 30, 40});
    RenderTexture rt(3, 1);
    Stamp(rt, Rect(0, 0, 3, 1), picture.get(), m);
    EXPECT_EQ(At(rt, 2, 0), (Px{245, 235, 225, 40}));
}
}  // namespace
