/*
 * Draws a player's tier on a card or an icon. SetData passes the level through checkTierLevel,
 * TakeLevel decides whether that calls for a redraw, ShowFace picks between the face and the
 * blank, and only a level above 0 goes on to look up the picture, text and colours. Each widget
 * remembers its last level, so SetData can be called again and again with the same one.
 */
#include "ui/widgets/tier_widgets.h"

#include "framework/utils/tiers.h"
#include "platform/scene/fields.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"

REGISTER_COMPONENT(TierCardInfo);
REGISTER_COMPONENT(IcoTierInfo);

namespace {

// Makes `level` the current one, and says whether the widget has to be redrawn for it.
bool TakeLevel(int& current, int level) {
    // The level is stored even when it is not drawn: after 3, one past the table and 3 again, the
    // second 3 is redrawn. The starting -1 makes a first level of 0 count as a change.
    return std::exchange(current, level) != level && !Utils::IsMaxTierCount(level);
}

void ShowFace(Node& widget, bool hasTier) {
    widget.Get("Bg")->SetActive(hasTier);
    widget.Get("Blank")->SetActive(!hasTier);
}

}  // namespace

void TierCardInfo::SetData(int tierLevel, bool commonShow) {
    const int level = Utils::checkTierLevel(tierLevel);
    if (!TakeLevel(currentKey_, level)) return;
    ShowFace(*node(), level > 0);
    if (maskingLine_) maskingLine_->SetActive(level > 0);
    if (level <= 0) return;

    const std::string name = Utils::getTierName(level);
    const auto picture = node()->Get<Ux2DSprite>("Bg/TierIco");
    picture->set_sprite2D(Utils::getTierImage(name));
    picture->MakePixelPerfect();
    node()->Get<UxLabel>("Bg/Label")->set_text(name);

    std::string shortName = Utils::getTierShotName(level);
    if (commonShow) std::erase_if(shortName, [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
    const auto label = node()->Get<UxLabel>("Bg/Label_Level");
    label->set_color(Utils::getTierColor(level));
    label->set_text(shortName);
}

void TierCardInfo::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("maskingLine", maskingLine_);
}

bool IcoTierInfo::SetData(int tierLevel) {
    const int level = Utils::checkTierLevel(tierLevel);
    if (!TakeLevel(currentKey_, level)) return false;
    ShowFace(*node(), level > 0);
    // Turning blank gives false too, although the widget has changed.
    if (level <= 0) return false;

    node()->Get<Ux2DSprite>("Bg")->set_sprite2D(Utils::getTierImage(Utils::getIcoTierName(level)));
    const auto label = node()->Get<UxLabel>("Bg/Label_Level");
    label->set_color(Utils::getIcoTierColorIn(level));
    label->set_effectColor(Utils::getIcoTierColorOut(level));
    label->set_text(Utils::getTierShotName(level));
    return true;
}
