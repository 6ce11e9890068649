/*
 * Keeps the chosen option, its label and the rows of the open list in step. A click reaches Act,
 * which builds the rows anew from the options; a click on a row passes its index to SetValue,
 * which tells listeners only of a change.
 */
#include "engine/ui/Dropdown.h"

#include "engine/render/Screen.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Button>();
    fields("options", &Dropdown::m_Options);
    fields("value", &Dropdown::m_Value);
    fields("label", &Dropdown::m_Label);
    fields("list", &Dropdown::m_List);
    fields("item", &Dropdown::m_Item);
    fields("onChange", &Dropdown::m_OnChange);
    fields.Operation("CloseList", &Dropdown::Close);
}

void Dropdown::Validate() const {
    if (!m_Label || !m_List || !m_Item) throw ContentError("it needs a label, a list and an item");
}

void Dropdown::WhenEnabled() {
    Close();
    ShowValue();
}

void Dropdown::SetValue(int index) {
    index = Clamped(index);
    if (std::exchange(m_Value, index) == index) return;
    ShowValue();
    m_OnChange(index);
    onValueChanged(index);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    m_Options = std::move(options);
    Close();
    ShowValue();
}

void Dropdown::Close() {
    m_List->SetActive(false);
    for (const Ref<Object>& row : std::exchange(m_Rows, {})) row->DestroyNow();
}

void Dropdown::Act() {
    Close();
    for (int index = 0; index < std::ssize(m_Options); ++index) AddRow(index);
    m_List->SetActive(true);
    KeepListOnScreen();
}

void Dropdown::KeepListOnScreen() {
    // Undoes the shift of an earlier opening, and the layout then runs, so that the bottom is
    // measured with the new rows in place.
    RectTransform::Of(*m_List).SetAnchoredPosition({0, 0});
    Use<Interface>().UpdateLayout();
    const float bottom = RectTransform::Of(*m_Item->GetObject().Parent()).WorldArea().min.y;
    // A bottom at -7 under a screen edge at -5 lifts the list by 2; one at -3 leaves it.
    m_List->SetPosition(m_List->Position() + kUp * std::max(0.0f, Use<Screen>().CanvasArea().min.y - bottom));
}

// With three options, 5 becomes 2. With none the upper bound is -1 and the result 0, which is no
// valid index, so ShowValue tests for an empty list.
int Dropdown::Clamped(int index) const { return std::max(0, std::min(index, static_cast<int>(m_Options.size()) - 1)); }

void Dropdown::AddRow(int index) {
    const Ref<Button> button = Instantiate(m_Item, m_Item->GetObject().Parent().Get());
    Object& row = button->GetObject();
    m_Rows.push_back(row);
    row.SetName("Option" + std::to_string(index));
    // The copy is still inactive, like the item it comes from, so the search must take in inactive
    // objects.
    row.GetComponentInChildren<Text>(Include::Inactive)->SetText(m_Options[index]);
    if (const auto check = row.Child("Check")) check->SetActive(index == m_Value);
    row.SetActive(true);
    button->onClick.Add(this, [this, index] {
        Close();
        SetValue(index);
    });
}

void Dropdown::ShowValue() {
    m_Value = Clamped(m_Value);
    m_Label->SetText(m_Options.empty() ? "" : m_Options[m_Value]);
}

}  // namespace engine
