#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"

namespace game {

/// The rows of a list screen. It only grows: the screen hides the rows that it does not need.
template <class T>
class MiniPool {
public:
    /// Adds rows until there are `amount`. The row to copy is a template, or an object of the screen.
    void Init(int amount, Ref<Object> rowTemplate, Ref<Object> rowParent) {
        prefab = rowTemplate;
        parent = rowParent;
        while (Count() < amount) AddNewItem();
    }

    /// Shows a row for each of the items, filled by `fill(row, item)`, and hides the spare rows.
    template <class Items, class Fill>
    void Show(const Items& items, Ref<Object> rowTemplate, Ref<Object> rowParent, Fill fill) {
        Init(static_cast<int>(items.size()), rowTemplate, rowParent);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            m_Rows[i]->SetActive(i < items.size());
            if (i < items.size()) std::invoke(fill, *m_Rows[i], items[i]);
        }
    }

    Ref<T> AddNewItem() {
        const Ref<Object> row = engine::Instantiate(prefab, parent);
        row->SetLocalScale(1);
        return m_Rows.emplace_back(row->GetComponent<T>());
    }

    int Count() const { return static_cast<int>(m_Rows.size()); }
    Ref<T> operator[](int index) const { return m_Rows.at(index); }
    auto begin() const { return m_Rows.begin(); }
    auto end() const { return m_Rows.end(); }

private:
    std::vector<Ref<T>> m_Rows;
    Ref<Object> prefab;
    Ref<Object> parent;
};

}  // namespace game
