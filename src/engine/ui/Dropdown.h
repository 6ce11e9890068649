#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"

namespace engine {

class Text;

/// A button that shows one of several options, and opens a list of them all.
class Dropdown : public Button {
public:
    static void Describe(Fields<Dropdown>& fields);

    /// Also for a change made by code.
    Signal<int> onValueChanged;

    /// The chosen option's index.
    int Value() const { return m_Value; }
    void SetValue(int index);
    const std::vector<std::string>& Options() const { return m_Options; }
    /// Keeps the chosen index where it can, and tells no one.
    void SetOptions(std::vector<std::string> options);
    void Close();

private:
    void Validate() const override;
    void WhenEnabled() override;
    /// Opens the list.
    void Act() override;

    int Clamped(int index) const;
    void AddRow(int index);
    void KeepListOnScreen();
    void ShowValue();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Label;
    Ref<Object> m_List;
    Ref<Button> m_Item;  ///< Inactive; copied beside itself for each option. Its child "Check" marks the chosen one.
    Operation m_OnChange;
    std::vector<Ref<Object>> m_Rows;
};

}  // namespace engine
