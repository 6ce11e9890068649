#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"
#include "services/ServerRecords.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// One player's row in a leaderboard.
class UIItemRank : public Component {
public:
    static void Describe(Fields<UIItemRank>& fields);

    /// `rank` is the position in the list, from 0.
    void Setup(const RankingProfile& rp, RankType type, int rank);

private:
    void SetupGeneral(const RankingProfile& rp);
    void SetupEndless(const RankingProfile& rp);
    void LoadAvatar(const std::string& id);

    /// By position. The last serves all the positions after it.
    std::vector<engine::Sprite> m_BgSprites, m_RankSprites;
    engine::Sprite m_DefaultAvatar;
    Ref<engine::Image> m_Bg, m_RankIcon, m_ImageIconAvatar, m_ImageFlag;
    Ref<engine::Text> m_TextName, m_TextRank;
    Ref<Object> m_PanelGeneral, m_PanelEndless;
    Ref<engine::Text> m_TextStar, m_TextLevel, m_VIP;
    Ref<engine::Text> m_TextEndlessHighScoreCrazy, m_TextEndlessHighScoreNormal;

    std::string m_PlayerID;
};

}  // namespace game
