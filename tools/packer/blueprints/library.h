#pragma once

#include <map>
#include <optional>
#include <string>

#include "packer/core/xml_file.h"
#include "packer/pack.h"

namespace packer::blueprints {

inline constexpr std::string_view kBlueprintSuffix = ".blueprint.xml";
inline constexpr std::string_view kSceneSuffix = ".scene.xml";
inline constexpr std::string_view kLookSuffix = ".look.xml";

struct Document;

struct Element {
    const Document* document = nullptr;
    pugi::xml_node xml;

    std::string_view tag() const { return xml.name(); }
    Origin origin() const;
    std::vector<Element> children() const;

    bool operator==(const Element&) const = default;
};

enum class DefinitionKind { Template, Style };
using Definitions = std::map<std::pair<DefinitionKind, std::string>, Element>;

// A blueprint, scene or look file.
struct Document {
    Document(const SourceFile& source, const Pack& owner);

    XmlFile xml;
    const Pack& pack;
    Definitions definitions;
    std::vector<Element> nodes;  // the elements at the top that are no definitions
};

// Finds the templates, styles and blueprints that the files of one pack can use. Reads each file when first
// needed.
class Library {
public:
    const Document& Read(const SourceFile& source, const Pack& pack);

    // What `name` means in a file: its own definition, else that in a look file of its pack, of a pack that
    // it needs or of the app, else the blueprint of that name.
    std::optional<Element> Find(DefinitionKind kind, const std::string& name, const Document& from);

    const Definitions& LooksOf(const Pack& pack);

private:
    const Definitions& BlueprintsOf(const Pack& pack);

    std::map<const SourceFile*, Document> documents_;
    std::map<const Pack*, Definitions> looks_, blueprints_;
};

}  // namespace packer::blueprints
