/// The name of a class as it is written in the code, without its namespace.
#pragma once

#include <string>
#include <typeinfo>

std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}
