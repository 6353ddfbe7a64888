/*
 * Resolves shader names and stores a material's textures and vectors by property name. FindShader
 * tries the table of names first and the enumerators after it; ShaderNamed turns a failure into a
 * reported miss and the normal shader. The texture setter and getter both send "_MainTex" to the
 * public field and other names to the map, so the two ways of reaching the main texture agree.
 */
#include "platform/render/material.h"

#include "platform/core/incidents.h"

namespace {

constexpr std::string_view kMainTexture = "_MainTex";

constexpr std::pair<std::string_view, Shader> kShaderNames[] = {
    {"Unlit/Color", Shader::Normal},
    {"Unlit/Transparent Colored", Shader::Normal},
    {"Unlit/GrayScale", Shader::Grey},
    {"Unlit/SAC_MaskOveray", Shader::MaskOverlay},
    {"Mobile/Particles/Additive", Shader::Additive},
    {"Mobile/Particles/Alpha Blended", Shader::Normal},
    {"RT/DrawSimple", Shader::Silhouette},
    {"RT/PostOutline", Shader::Outline},
    {"Custom/CharacterHair", Shader::Normal},
    {"Custom/CharacterHairLow", Shader::Normal},
    {"Custom/CharacterPBR", Shader::Normal},
    {"Custom/CharacterPBRLow", Shader::Normal},
    {"Custom/CharacterSkin", Shader::Normal},
    {"Custom/CharacterSkinLow", Shader::Normal},
};

template <class Map>
Map::mapped_type ValueOrDefault(const Map& map, std::string_view key) {
    // The maps compare with std::less<>, so find takes the view without building a string. Unlike
    // operator[], it adds no entry for a missing key.
    const auto found = map.find(key);
    return found != map.end() ? found->second : typename Map::mapped_type();
}

}  // namespace

std::optional<Shader> FindShader(std::string_view name) {
    for (const auto& [known, shader] : kShaderNames) {
        if (known == name) return shader;
    }
    return ParseEnum<Shader>(name, true);
}

Shader ShaderNamed(std::string_view name) {
    const std::optional<Shader> shader = FindShader(name);
    if (!shader) ReportMiss("shader", name);
    return shader.value_or(Shader::Normal);
}

void Material::set_shaderName(std::string_view name) {
    shader = ShaderNamed(name);
    // An unknown name is kept as well: shaderName() then returns it although the shader is Normal.
    shaderName_ = name;
}

void Material::SetTexture(std::string_view property, Ref<Texture> texture) {
    (property == kMainTexture ? mainTexture : textures_[std::string(property)]) = std::move(texture);
}

void Material::SetVector(std::string_view property, Vector4 value) {
    vectors_[std::string(property)] = value;
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    return property == kMainTexture ? mainTexture : ValueOrDefault(textures_, property);
}

Vector4 Material::GetVector(std::string_view property) const {
    return ValueOrDefault(vectors_, property);
}
