#pragma once
// UIMessageReceiver: a component that a button can call by method name ("send a message on
// click") implements this next to Component.

#include <string>

namespace engine {

class UIButton;

class UIMessageReceiver {
  public:
    virtual ~UIMessageReceiver() = default;
    // Handles `method` sent by `sender`; false when the method is not one of its own.
    virtual bool OnUIMessage(const std::string& method, UIButton& sender) = 0;
};

}  // namespace engine
