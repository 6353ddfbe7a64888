/*
 * Turns the machine descriptions into sources for the packs, tables, texts and app settings. All
 * descriptions are parsed first into a map by id, so a bad file or a repeated id fails before
 * anything is added. The machines are then written in the order of their ids, whatever the order
 * of the files. The pack writer looks at what the packs already hold, including what it added for
 * earlier machines, so the order of its calls matters.
 */
#include "packer/machines/machines.h"

#include <algorithm>
#include <map>
#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "packer/core/strings.h"
#include "packer/machines/pay_table.h"
#include "packer/machines/pay_window.h"
#include "packer/machines/room_rules.h"
#include "packer/machines/rows.h"
#include "packer/machines/sheets.h"

namespace packer::machines {
namespace {

const std::string kPosterPack = "atlases/sloticon";
const std::string kAwaitedRules = "shared/awaited.rules.xml";

// Adds one machine's packs at a time. It keeps references to both lists, which must outlive it,
// and its private methods work on the machine that Write has just set.
class PackWriter {
public:
    PackWriter(const std::vector<SourceFile>& machineFolder, std::vector<SourceFile>& packs)
        : machineFolder_(machineFolder), packs_(packs) {}

    void Write(const Description& machine) {
        machine_ = &machine;
        Declare(machine.atlasPack, "");
        Share(machine.atlasPack, {".shapes.xml", ".art.xml"});
        Add(machine.atlasPack, "theme.shapes.xml", ThemeShapes(machine));
        Add(machine.atlasPack, "symbols.art.xml", SymbolArt(machine));
        AddSection(machine.atlasPack, "art", "own.art.xml");

        Declare(machine.blueprintPack, machine.atlasPack + "," + machine.needs);
        Share(machine.blueprintPack, {".look.xml", ".anim.xml"});
        Add(machine.blueprintPack, "cell_art.look.xml", CellLook(machine));
        Add(machine.blueprintPack, "symbols.blueprint.xml", SymbolBlueprints(machine));
        AddSection(machine.blueprintPack, "blueprints", "own.blueprint.xml");

        // By default both names are the same pack, declared just above; declaring it again would
        // fail.
        if (machine.windowPack != machine.blueprintPack) Declare(machine.windowPack, machine.blueprintPack);
        Add(machine.windowPack, "windows.blueprint.xml", WindowBlueprints(machine));

        Declare(machine.soundPack, "");
        Add(machine.soundPack, "standard.sounds.xml", StandardSounds(machine));
        AddSection(machine.soundPack, "sounds", "own.sounds.xml");

        // All machines share this pack, so only the first declares it, unless it has a pack.xml
        // already. Declare would fail at the second machine.
        if (!Has(kPosterPack + "/pack.xml")) Add(kPosterPack, "pack.xml", "<pack/>");
        Share(kPosterPack, {".shapes.xml"});
        Add(kPosterPack, machine.name + ".art.xml", PosterArt(machine));
    }

private:
    bool Has(const std::string& name) const {
        return std::ranges::count(packs_, name, &SourceFile::name) > 0;
    }

    // The path names the description and the file that it stands for, so that a message about
    // generated text leads back to its origin.
    void Add(const std::string& pack, const std::string& name, std::string text) {
        packs_.push_back({.path = fmt::format("{} (as {})", machine_->xml.source().path, name),
                          .name = pack + "/" + name,
                          .text = std::move(text)});
    }

    // Adds nothing when the machine lacks the section.
    void AddSection(const std::string& pack, const char* element, const std::string& name) {
        if (pugi::xml_node section = machine_->Section(element))
            packs_.push_back({machine_->xml.source().path, pack + "/" + name, Excerpt(*machine_, section)});
    }

    // Also fails when two machines name the same pack, say by equal `atlasPack` attributes, since
    // the first has declared it by then.
    void Declare(const std::string& pack, const std::string& needs) {
        if (Has(pack + "/pack.xml"))
            Origin{&machine_->xml.source()}.Fail(
                fmt::format("this declares the pack {}: remove its pack.xml", pack));
        // A sprite of the machine's blueprints must not hide one of its art, nor one that it needs.
        Add(pack, "pack.xml",
            fmt::format(R"(<pack builtIn="{}" needs="{}" ownNames="true"/>)", machine_->isBuiltIn, needs));
    }

    // Copies the matching files of the machines' folder into the pack. One that the pack already
    // holds under the same name stays and takes the place of the shared one.
    void Share(const std::string& pack, std::initializer_list<std::string_view> suffixes) {
        for (const SourceFile& file : machineFolder_) {
            auto fits = [&](std::string_view suffix) { return file.name.ends_with(suffix); };
            std::string name = pack + "/" + file.name;
            if (std::ranges::any_of(suffixes, fits) && !Has(name))
                packs_.push_back({file.path, name, file.text});
        }
    }

    const std::vector<SourceFile>& machineFolder_;
    std::vector<SourceFile>& packs_;
    const Description* machine_ = nullptr;
};

// Keeps the machine out of the lobby's patch: it is fetched when the player asks for it.
void LeaveForLater(const Description& machine, std::vector<SourceFile>& app) {
    // Without the settings file there is nothing to update, and that is no error.
    const auto file = std::ranges::find(app, "PatchSystemSettings.json", &SourceFile::name);
    if (file == app.end()) return;
    // With exceptions off, bad JSON gives a discarded value, which is no object and so fails
    // below.
    auto settings = nlohmann::json::parse(file->text, nullptr, false);
    if (!settings.is_object()) Origin{&*file}.Fail("this is not a JSON object");
    // A missing key starts as null, which push_back turns into an array. The text is parsed and
    // written again for each machine, so the entries add up.
    settings["contents"].push_back({{"tag", machine.name}, {"contentPacks", machine.Packs()}});
    settings["ignoreContents"].push_back(machine.name);
    file->text = settings.dump();
}

}  // namespace

void Generate(const std::vector<SourceFile>& files, Folders folders) {
    // Each description refers to its source in `files`, so that list must stay as it is until the
    // end.
    std::map<int, std::unique_ptr<Description>> byId;
    for (const SourceFile& file : files) {
        if (file.name.starts_with("shared/")) continue;
        if (!file.name.ends_with(".machine.xml"))
            Origin{&file}.Fail("only .machine.xml files belong in this folder");
        auto machine = std::make_unique<Description>(file);
        // Looking up a new id makes an empty place; one that is already filled means a second file
        // with that id.
        auto& place = byId[machine->id];
        if (place) Origin{&file}.Fail(fmt::format("{} has this id too", place->xml.source().name));
        place = std::move(machine);
    }

    std::vector<int> described;
    for (const auto& [id, machine] : byId) described.push_back(id);
    // Waits until every machine is parsed, as the table needs the full list of ids, here in rising
    // order.
    for (const SourceFile& file : files) {
        if (file.name == kAwaitedRules)
            folders.tables.push_back({file.path, "awaited_rules.table", AwaitedRoomRules(file, described)});
    }

    PackWriter packs(files, folders.packs);
    for (const auto& [id, machine] : byId) {
        const std::string& path = machine->xml.source().path;
        packs.Write(*machine);
        // Built-in machines stay out of the list of packs to fetch later.
        if (!machine->isBuiltIn) LeaveForLater(*machine, folders.app);
        folders.tables.push_back({path + " (as table rows)", machine->name + ".table", TableRows(*machine)});
        folders.tables.push_back(
            {path + " (as its pay window)", machine->name + ".pay_window.table", PayWindowTable(*machine)});
        // The id becomes part of the keys: machine 7 gets SLOT_NAME_7 and SLOT_EXPLAIN_7. The pay
        // table's texts follow, and are empty for a machine without a generated one.
        folders.texts.push_back({path, machine->name + ".txt",
                                 fmt::format("SLOT_NAME_{0} = {1}\nSLOT_EXPLAIN_{0} = {2}\n{3}", id,
                                             machine->title, machine->blurb, PayTableTexts(*machine))});
    }
}

}  // namespace packer::machines
