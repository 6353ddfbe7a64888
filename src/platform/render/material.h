#pragma once

#include <map>
#include <optional>

#include "platform/core/enum_names.h"
#include "platform/core/vector.h"
#include "platform/render/texture.h"

// MaskOverlay shows the material's texture, within its vector "_MainUV", through the alpha of the drawable's
// own. Silhouette paints plain white. Outline draws a line around its texture's shapes, over "_SceneTex".
NAMED_ENUM(Shader, uint8_t, Normal, Additive, Grey, MaskOverlay, Silhouette, Outline);

// By an enumerator's name, or by one such as "Unlit/GrayScale".
std::optional<Shader> FindShader(std::string_view name);

// An unknown name is a miss, and gives the normal shader.
Shader ShaderNamed(std::string_view name);

// How a mesh is painted, where that is shared or swapped at run time. New<Material>(*other) copies one.
//
// As an asset, NAME.material.xml:  <Material shader="Unlit/Color" texture="felt" color="#ffcc00"/>
class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string_view shaderName) { set_shaderName(shaderName); }

    Shader shader = Shader::Normal;
    Ref<Texture> mainTexture;
    Color color;

    // Several names may stand for one shader. This is the one that it was last given by.
    const std::string& shaderName() const { return shaderName_; }
    void set_shaderName(std::string_view name);

    // "_MainTex" is `mainTexture`. The floats "_U" and "_V" shift the texture. What was never set is empty or
    // 0.
    void SetTexture(std::string_view property, Ref<Texture> texture);
    void SetVector(std::string_view property, Vector4 value);
    void SetFloat(std::string_view property, float value) { SetVector(property, {value}); }
    Ref<Texture> GetTexture(std::string_view property) const;
    Vector4 GetVector(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetVector(property).x; }

private:
    std::string shaderName_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::map<std::string, Vector4, std::less<>> vectors_;
};
