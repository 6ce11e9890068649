#pragma once

#include "core/SavedFields.h"

namespace game {

/// An opened skill of the tree that all heroes share.
struct SkillData {
    static constexpr int kMaxPoints = 20;

    int id = 0;
    int p = 0;  ///< Points spent.

    void DescribeSaved(SavedFields& fields) {
        fields("id", id);
        fields("p", p);
    }
};

}  // namespace game
