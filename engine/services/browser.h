#pragma once
// Opens outside pages in the system browser or the store. Only https and store addresses are
// opened: an address comes from the settings, which a user file may override.
#include <string>
#include <vector>

namespace stage {

class Browser {
 public:
  virtual ~Browser();
  // True when the address was handed on; anything else is refused with a warning.
  bool open_url(const std::string& url);
  // https://, or a store address (market://, itms-apps://), with something after the scheme,
  // in well-formed UTF-8 with no space, separator or control character (Unicode ones too).
  static bool allowed(const std::string& url);

 protected:
  virtual void do_open(const std::string& url) = 0;
};

// Headless: remembers what it would have opened.
class HeadlessBrowser : public Browser {
 public:
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  void do_open(const std::string& url) override { opened_.push_back(url); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace stage
