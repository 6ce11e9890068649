/*
 * Fills one leaderboard row from a player's record. Setup hides both mode panels and sets the
 * parts that the modes share, then the helper for the ranking type shows its own panel and writes
 * the scores. The avatar comes through a callback, and m_PlayerID tells whether the row still
 * belongs to the player it was requested for.
 */
#include "ui/popups/ranking/UIItemRank.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/ProfileManager.h"
#include "services/FlagManager.h"

namespace game {
namespace {

using engine::Sprite;

// With three sprites, positions 0 to 2 take their own and position 7 takes index 2. The list must
// not be empty: `size() - 1` would wrap round to a huge number and `at` would throw.
Sprite ForPosition(const std::vector<Sprite>& sprites, size_t position) {
    return sprites.at(std::min(position, sprites.size() - 1));
}

}  // namespace

void UIItemRank::Describe(Fields<UIItemRank>& fields) {
    fields("m_BgSprites", &UIItemRank::m_BgSprites);
    fields("m_RankSprites", &UIItemRank::m_RankSprites);
    fields("m_DefaultAvatar", &UIItemRank::m_DefaultAvatar);
    fields("m_Bg", &UIItemRank::m_Bg);
    fields("m_RankIcon", &UIItemRank::m_RankIcon);
    fields("m_ImageIconAvatar", &UIItemRank::m_ImageIconAvatar);
    fields("m_ImageFlag", &UIItemRank::m_ImageFlag);
    fields("m_TextName", &UIItemRank::m_TextName);
    fields("m_TextRank", &UIItemRank::m_TextRank);
    fields("m_PanelGeneral", &UIItemRank::m_PanelGeneral);
    fields("m_PanelEndless", &UIItemRank::m_PanelEndless);
    fields("m_TextStar", &UIItemRank::m_TextStar);
    fields("m_TextLevel", &UIItemRank::m_TextLevel);
    fields("m_VIP", &UIItemRank::m_VIP);
    fields("m_TextEndlessHighScoreCrazy", &UIItemRank::m_TextEndlessHighScoreCrazy);
    fields("m_TextEndlessHighScoreNormal", &UIItemRank::m_TextEndlessHighScoreNormal);
}

void UIItemRank::Setup(const RankingProfile& rp, RankType type, int rank) {
    // Both go off first, so a row that is filled again never shows the panel of another type.
    m_PanelGeneral->SetActive(false);
    m_PanelEndless->SetActive(false);
    m_TextRank->SetText(std::to_string(rank + 1));
    m_Bg->SetSprite(ForPosition(m_BgSprites, rank));
    m_RankIcon->SetSprite(ForPosition(m_RankSprites, rank));
    const Sprite flag = FlagManager::Instance()->GetCountryFlag(rp.cc);
    m_ImageFlag->SetSprite(flag);
    // Without a flag for the country the image is hidden, so that no blank picture shows.
    m_ImageFlag->SetActive(static_cast<bool>(flag));
    LoadAvatar(rp.fid);
    if (type == RankType::GENERAL) SetupGeneral(rp);
    if (type == RankType::ENDLESS) SetupEndless(rp);
}

void UIItemRank::SetupGeneral(const RankingProfile& rp) {
    m_PanelGeneral->SetActive(true);
    m_TextStar->SetText(std::to_string(rp.st));
    m_TextLevel->SetText(std::to_string(rp.lv));
    m_VIP->SetText(std::to_string(rp.vip));
    m_TextName->SetText(rp.fn);
}

void UIItemRank::SetupEndless(const RankingProfile& rp) {
    m_PanelEndless->SetActive(true);
    m_TextEndlessHighScoreCrazy->SetText(std::to_string(rp.hres));
    m_TextEndlessHighScoreNormal->SetText(std::to_string(rp.nres));
    m_TextName->SetText(rp.fn);
}

void UIItemRank::LoadAvatar(const std::string& id) {
    // A new player starts with the default picture, while a row filled again for the same player
    // keeps the one it has.
    if (id != m_PlayerID) m_ImageIconAvatar->SetSprite(m_DefaultAvatar);
    // Set before the request, because a callback that ran at once would otherwise be compared with
    // the previous player's id.
    m_PlayerID = id;
    // By the time the picture arrives, the row may show someone else.
    ProfileManager::Instance()->GetProfilePictureById(id,
                                                      [row = Ref<UIItemRank>(this)](std::string owner, Sprite picture) {
                                                          if (row && picture && owner == row->m_PlayerID)
                                                              row->m_ImageIconAvatar->SetSprite(picture);
                                                      });
}

}  // namespace game
