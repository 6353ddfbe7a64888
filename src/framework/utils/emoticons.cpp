/*
 * Reads the emoticons of a set from the table and puts them into numbered slots under a parent
 * node. LoadEmoticon_Object pairs each emoticon with the slot of the same index and leaves the
 * rest to SetEmoticon_Data. That finds the slot at once, but fills it in a callback when the
 * blueprint has loaded.
 */
#include "framework/utils/emoticons.h"

#include "chat/emoticons/emoticon.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/utils/scene_tree.h"
#include "model/db.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "model/define/emoticon_enums.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/blueprint.h"

namespace Utils {

std::optional<std::vector<EMOTICONINDEX>> GetTableEmoticon(EMOTICONTYPE set) {
    const auto row = DB::Table().EmoticonTable.Find(static_cast<int>(set));
    if (!row) return std::nullopt;
    std::vector<EMOTICONINDEX> emoticons;
    for (const std::string& name : Split(row->EmoticonNames, ',')) {
        // Trimming allows spaces after the commas. One unknown name fails the whole set, so no
        // partial list is returned.
        const auto emoticon = ParseEnum<EMOTICONINDEX>(Trim(name));
        if (!emoticon)
            throw Fault(Format("The emoticon set {0} names \"{1}\", which is no emoticon", set, name));
        emoticons.push_back(*emoticon);
    }
    return emoticons;
}

void LoadEmoticon_Object(Handle<Node> parent, const std::vector<EMOTICONINDEX>& emoticons,
                         Action<EMOTICONINDEX> onClick, Action<Handle<Node>> onLoaded) {
    for (int i = 0; i < std::ssize(emoticons); ++i) {
        // The blueprint's name is "Emo_" and the enum name in lower case, so renaming an
        // enumerator changes which asset is loaded.
        SetEmoticon_Data(parent, Format("Emo_{0}", ToLower(EnumName(emoticons[i]))), i, onClick, onLoaded);
    }
}

void SetEmoticon_Data(Handle<Node> parent, std::string blueprintName, int slotNumber,
                      Action<EMOTICONINDEX> onClick, Action<Handle<Node>> onLoaded) {
    const Handle<Node> slot = FindChildByTreePath(parent, {Format("Slot_{0}", slotNumber)});
    // A parent with fewer slots than emoticons shows those that fit.
    if (!slot) return;
    slot->SetActive(true);
    // The captures are copies, because the callback can run after this function has returned.
    const auto fill = [slot, onClick, onLoaded](const Ref<Blueprint>& blueprint) {
        // After a failed load the slot stays active but empty, and onLoaded is not called.
        if (!blueprint) return;
        const Handle<Node> emoticon = blueprint->Instantiate(slot);
        emoticon->name = blueprint->name;
        slot->set_localScale({0.5f, 0.5f, 1});
        const auto puppet = emoticon->AddComponent<Emoticon>();
        puppet->SetEmoticon(emoticon, slot, onClick);
        // The colour is read when the load ends, so a change made during loading is picked up.
        puppet->SetColor(DB::Game().emoticonColor.value());
        onLoaded(emoticon);
    };
    Job::Make(ContentPackManager::LoadAssetAsync<Blueprint>("ui/emoticon", std::move(blueprintName),
                                                            {slot.get(), fill}));
}

}  // namespace Utils
