/*
 * The camera is bound through Describe and fitted once in OnStarted; a scene that binds none skips
 * the fitting.
 */
#include "tables/blackjack/blackjack_main.h"

#include "framework/scenes/scene_management_system.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(BlackJackMain);

void BlackJackMain::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("m_Camera", m_Camera);
}

void BlackJackMain::OnStarted() {
    if (m_Camera) SceneManagementSystem::instance()->UpdateResolutionRatio({m_Camera});
}
