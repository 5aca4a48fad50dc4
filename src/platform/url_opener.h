/// Shows a web page or a store page outside the game.
#pragma once

#include <string>

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

/// Hands the address to the system, without a shell. Addresses may come from remote values, so any
/// but http, https and market ones are refused: they could open a local file or program.
class SystemUrlOpener : public UrlOpener {
 public:
  void Open(const std::string& url) override;
};
