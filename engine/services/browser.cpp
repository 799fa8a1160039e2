#include "engine/services/browser.h"

#include "engine/core/log.h"
#include "engine/data/quoted_text.h"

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

// Reads one UTF-8 code point at i; false on a malformed, overlong or surrogate sequence.
bool next_code_point(const std::string& s, size_t& i, char32_t& out) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  size_t n = 0;
  char32_t cp = 0, least = 0;
  if (b < 0x80) {
    out = b;
    ++i;
    return true;
  } else if ((b & 0xE0) == 0xC0) {
    n = 1, cp = b & 0x1F, least = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 2, cp = b & 0x0F, least = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 3, cp = b & 0x07, least = 0x10000;
  } else {
    return false;
  }
  for (size_t k = 1; k <= n; ++k) {
    if (i + k >= s.size() || (byte(i + k) & 0xC0) != 0x80) return false;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
  out = cp;
  i += n + 1;
  return true;
}

// Control characters (C0, DEL, C1), every space and line or paragraph separator, and the
// invisible marks that change how an address reads (zero widths, direction overrides).
bool hidden_or_control(char32_t c) {
  if (c <= 0x20 || (c >= 0x7F && c <= 0xA0)) return true;
  if (c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) || (c >= 0x2028 && c <= 0x202F) ||
      (c >= 0x205F && c <= 0x206F) || c == 0x3000 || c == 0xFEFF || c == 0x061C)
    return true;
  return false;
}

}  // namespace

Browser::~Browser() = default;

bool Browser::allowed(const std::string& url) {
  for (size_t i = 0; i < url.size();) {
    char32_t c = 0;
    if (!next_code_point(url, i, c) || hidden_or_control(c)) return false;
  }
  for (const char* scheme : {"https://", "market://", "itms-apps://"})
    if (starts_with_scheme(url, scheme)) return true;
  return false;
}

bool Browser::open_url(const std::string& url) {
  if (!allowed(url)) {
    log_warning("browser: refused to open " + quote(url) +
                ": only https and store addresses are opened");
    return false;
  }
  do_open(url);
  return true;
}

}  // namespace stage
