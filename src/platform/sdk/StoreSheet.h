#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

#include <functional>
#include <string>

namespace pairwell::platform {

class Button;

// The store's own purchase sheet over the game: a dimmed screen and a card at the bottom with
// the store's "Test Store" badge, the product's title and price, Buy and Cancel. It answers
// once, with true for Buy; a tap on the dim cancels.
class StoreSheet : public ComponentBase<StoreSheet> {
public:
    static constexpr const char* Badge = "Test Store";

    // Builds the sheet as a root that survives scene loads.
    static StoreSheet* Open(const std::string& title, const std::string& price, std::function<void(bool)> answer);

    StoreSheet() = default;
    StoreSheet(const StoreSheet&) = delete;

    Button* buyButton() const { return m_Buy.Get(); }
    Button* cancelButton() const { return m_Cancel.Get(); }
    // As the buttons do; the sheet goes at the end of the frame.
    void Answer(bool buy);
    // Goes without answering, when whoever asked is gone.
    void Dismiss();

protected:
    void OnDestroy() override;

private:
    void Build(const std::string& title, const std::string& price);
    Button* AddButton(const char* name, const std::string& label, float x, bool main);

    std::function<void(bool)> m_Answer;
    WeakRef<Button> m_Buy;
    WeakRef<Button> m_Cancel;
};

} // namespace pairwell::platform
