#include "engine/services/browser.h"

#include "engine/core/log.h"

namespace stage {

namespace {

bool starts_with_scheme(const std::string& url, const std::string& scheme) {
  if (url.size() <= scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');  // schemes ignore case
    if (c != scheme[i]) return false;
  }
  return true;
}

}  // namespace

Browser::~Browser() = default;

bool Browser::allowed(const std::string& url) {
  for (unsigned char c : url)
    if (c <= ' ' || c == 0x7f) return false;
  for (const char* scheme : {"https://", "market://", "itms-apps://"})
    if (starts_with_scheme(url, scheme)) return true;
  return false;
}

bool Browser::open_url(const std::string& url) {
  if (!allowed(url)) {
    log_warning("browser: refused to open '" + url +
                "': only https and store addresses are opened");
    return false;
  }
  do_open(url);
  return true;
}

}  // namespace stage
