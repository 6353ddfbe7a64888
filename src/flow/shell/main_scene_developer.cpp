/*
 * Gives developers a uuid field, a lobby server picker and a time scale picker on the main scene.
 * SetUpDeveloperTools hooks up the field and the connect button; each Show method then fills its
 * list through Offer. A pick takes effect at once, in DB::Server or Clock::timeScale.
 */
#include <array>

#include "flow/shell/main_scene.h"
#include "model/db.h"
#include "model/db/native.h"
#include "model/db/server.h"
#include "model/web_records.h"
#include "platform/core/clock.h"
#include "platform/widgets/ux_button.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_drop_down.h"
#include "platform/widgets/ux_input.h"

namespace {

constexpr std::array<float, 4> kTimeScales = {1, 2, 5, 10};

// Index 2 gives 5; an index outside the table, such as -1 or 4, falls back to normal speed.
void OnChangedTimeScale(int index) {
    Clock::timeScale = index >= 0 && index < std::ssize(kTimeScales) ? kTimeScales[index] : 1;
}

void Offer(Handle<UxDropDown> list, std::vector<std::string> options, int chosen, Action<int> onChanged) {
    // The old handler goes first and the new one comes last, so that filling the list reaches no
    // handler and repeated showing does not stack them.
    list->onChange.Clear();
    list->set_options(std::move(options));
    list->set_value(chosen);
    list->onChange.Add(std::move(onChanged));
}

}  // namespace

void MainScene::SetUpDeveloperTools() {
    uuid_ = root_->Get("UUID");
    uuid_->Get<UxInput>("InputField")->onSubmit.Add([](const std::string& id) {
        DB::Native().uuid.set_value(id);
    });
    canvas->Get<UxButton>("ServerSelect/Button")->onClick->Add(this, &MainScene::OnConnectLobbyServer);
}

void MainScene::ShowServerList(int idx) {
    std::vector<std::string> names;
    // Kept in the order of lobbyServerInfo, because OnChangedServer uses the list's index to look
    // up the server.
    for (const auto& server : DB::Server().lobbyServerInfo.items()) names.push_back(server->serverName);
    const Handle<Node> picker = canvas->Get("ServerSelect");
    picker->SetActive(true);
    Offer(picker->Get<UxDropDown>("ServerList"), std::move(names), idx, {this, &MainScene::OnChangedServer});
    UxCamera::set_selectedObject(picker->Get("Button"));
}

void MainScene::OnChangedServer(int index) {
    DB::Server().curlobbyServerInfo.set_value(DB::Server().lobbyServerInfo[index]);
}

void MainScene::HideServerList() {
    canvas->Get("ServerSelect")->SetActive(false);
}

void MainScene::ShowTimeScaleList(int idx) {
    std::vector<std::string> names;
    for (const float scale : kTimeScales) names.push_back(Format("TimeScale x{0}", scale));
    const Handle<Node> picker = canvas->Get("TimeScaleSelect");
    picker->SetActive(true);
    Offer(picker->Get<UxDropDown>("TimeScaleList"), std::move(names), idx, &OnChangedTimeScale);
}

void MainScene::HideTimeScaleList() {
    canvas->Get("TimeScaleSelect")->SetActive(false);
}

void MainScene::HideInputUUID() {
    // Destroyed, not switched off like the pickers, so the field does not come back after Hide.
    if (uuid_) uuid_->Destroy();
}
