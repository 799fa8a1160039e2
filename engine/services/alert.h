#pragma once
// A native dialog with a title, a message and one button.
#include <string>
#include <vector>

namespace stage {

class Alert {
 public:
  virtual ~Alert();
  virtual void show(const std::string& title, const std::string& message,
                    const std::string& button) = 0;
};

// Headless: remembers every dialog it would have shown.
class HeadlessAlert : public Alert {
 public:
  struct Shown {
    std::string title;
    std::string message;
    std::string button;
    bool operator==(const Shown&) const = default;
  };
  void show(const std::string& title, const std::string& message,
            const std::string& button) override {
    shown_.push_back({title, message, button});
  }
  const std::vector<Shown>& shown() const { return shown_; }

 private:
  std::vector<Shown> shown_;
};

}  // namespace stage
