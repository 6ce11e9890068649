#pragma once

#include "core/SavedFields.h"

namespace game {

/// An owned courier.
struct CourierData {
    int id = 0;
    int lv = 0;

    void DescribeSaved(SavedFields& fields) {
        fields("id", id);
        fields("lv", lv);
    }
};

}  // namespace game
