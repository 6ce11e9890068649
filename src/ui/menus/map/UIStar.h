#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

/// A row of stars, of which those after a given one show.
class UIStar : public Component {
public:
    static void Describe(Fields<UIStar>& fields) { fields("m_ImageStars", &UIStar::m_ImageStars); }

    void Setup(int star) {
        for (int i = 0; i < std::ssize(m_ImageStars); ++i) m_ImageStars[i]->SetActive(i > star);
    }

private:
    std::vector<Ref<Object>> m_ImageStars;
};

}  // namespace game
