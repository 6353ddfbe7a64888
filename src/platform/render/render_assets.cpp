/*
 * Decodes render textures and materials from XML files. Each decoder parses the root element,
 * names the attributes it allows, reads their values and reports bad ones through the element's
 * Fail. The two constants at the end tie each asset type to its file suffix and decoder.
 */
#include "platform/core/fault.h"
#include "platform/core/xml.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/scene/field_values.h"

namespace {

constexpr float kLargestTargetSide = 4096;

XmlElement RootOf(const AssetFile& file) {
    return XmlElement::Parse(std::string(file.bytes.begin(), file.bytes.end()), file.path);
}

template <class T>
T Read(const XmlElement& element, const std::string& text) {
    T value;
    try {
        ParseField(value, text, {});
    } catch (const Fault& error) {
        // ParseField sees just the text, so its fault is passed on through the element that the
        // text came from.
        element.Fail(error.what());
    }
    return value;
}

Ref<Asset> DecodeRenderTexture(const AssetFile& file) {
    const XmlElement root = RootOf(file);
    root.AllowOnly({"size"});
    const auto size = Read<Vector2>(root, root.Required("size"));
    // The range is checked before the casts to int, which cut off fractions: "512.5 256" makes a
    // target of 512 by 256, while a side of 0 or 4097 is refused.
    if (!Rect{{1, 1}, {kLargestTargetSide, kLargestTargetSide}}.Contains(size))
        root.Fail("the size is out of range");
    return New<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
}

Ref<Asset> DecodeMaterial(const AssetFile& file) {
    const XmlElement root = RootOf(file);
    root.AllowOnly({"shader", "texture", "color"});
    const std::string shaderName = root.Get("shader", "Unlit/Transparent Colored");
    // This has to be checked here, since the constructor would accept an unknown name and fall
    // back to the normal shader.
    if (!FindShader(shaderName)) root.Fail("there is no shader " + shaderName);

    const auto material = New<Material>(shaderName);
    material->color = Read<Color>(root, root.Get("color", "#ffffff"));
    if (const std::string* texture = root.Find("texture")) {
        // A render texture is looked for first, so it wins over a picture of the same name.
        material->mainTexture = file.source->Find<RenderTexture>(*texture);
        if (!material->mainTexture) material->mainTexture = file.source->Find<Texture>(*texture);
        if (!material->mainTexture) root.Fail("there is no texture " + *texture);
    }
    return material;
}

const AssetDecoder kRenderTextures(typeid(RenderTexture), ".target.xml", &DecodeRenderTexture);
const AssetDecoder kMaterials(typeid(Material), ".material.xml", &DecodeMaterial);

}  // namespace
