/*
 * Packs small XML files in memory, installs them and loads render textures and materials from them
 * by name. Broken files must fail with a Fault that names the file, while an unknown shader set
 * from code is reported as a miss and falls back.
 */
#include <gmock/gmock.h>

#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "support/incidents.h"
#include "support/packed_content.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(RenderAssetsTest, MaterialsFindTheirTexturesAndBadFilesAreNamed) {
    const PackedContent content({
        {"app/Empty.txt", ""},
        {"packs/stage/pack.xml", "<pack/>"},
        {"packs/stage/StageRT.target.xml", R"(<RenderTexture size="512 288"/>)"},
        {"packs/stage/Stage.material.xml",
         R"(<Material shader="Unlit/GrayScale" texture="StageRT" color="#ff0000"/>)"},
        {"packs/stage/Huge.target.xml", R"(<RenderTexture size="99999 1"/>)"},
        {"packs/stage/Lost.material.xml", R"(<Material texture="Nowhere"/>)"},
        {"packs/stage/Odd.material.xml", R"(<Material shader="Velvet"/>)"},
    });
    content.Install();
    // The pack loads although three of its files are bad: each fails when its own asset is asked
    // for.
    const auto pack = content.Load("stage");

    const auto material = pack->LoadAsset<Material>("Stage");
    // The name in the material leads to the very object that loading the texture by name returns,
    // so what is rendered into it shows on the material.
    EXPECT_EQ(material->mainTexture.As<RenderTexture>(), pack->LoadAsset<RenderTexture>("StageRT"));
    EXPECT_EQ(material->mainTexture->size(), (Vector2{512, 288}));
    EXPECT_EQ(material->shader, Shader::Grey);
    EXPECT_EQ(material->color, (Color{1, 0, 0}));

    EXPECT_THAT([&] { pack->LoadAsset<RenderTexture>("Huge"); },
                ThrowsMessage<Fault>(HasSubstr("Huge.target.xml")));
    EXPECT_THAT([&] { pack->LoadAsset<Material>("Lost"); },
                ThrowsMessage<Fault>(HasSubstr("Lost.material.xml")));
    EXPECT_THAT([&] { pack->LoadAsset<Material>("Odd"); },
                ThrowsMessage<Fault>(HasSubstr("Odd.material.xml")));

    // Announced before the call that causes it. The same name in a material file was a Fault
    // above; here the material goes on with the normal shader.
    ExpectMiss("Velvet");
    material->set_shaderName("Velvet");
    EXPECT_EQ(material->shader, Shader::Normal);
}

}  // namespace
