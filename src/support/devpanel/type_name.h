// Class names for the developer pages.
#pragma once

#include <string>
#include <typeinfo>

// As written in the source, such as "PrivacyFlow::SaveData".
std::string TypeName(const std::type_info& type);
