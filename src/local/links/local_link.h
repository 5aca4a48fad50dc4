#pragma once

#include <string>

#include "local/local_notice.h"

class Text;

/// The sheet that names an address which this desktop build has nothing to open with, such as the
/// store page that a phone would open in its store.
class LocalLink : public LocalNotice {
 public:
  Ref<Text> address;

  static void Display(const std::string& url);
};

void LayOutLocalLink(LocalLink& sheet);
