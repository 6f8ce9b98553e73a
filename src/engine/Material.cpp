/*
 * Routes named colour access to the one colour field; a name other than "_Color" changes nothing.
 */
#include "engine/Material.h"

namespace engine {

bool Material::SetColor(std::string_view property, const Vec4& value) {
    if (!HasProperty(property)) return false;
    color = value;
    return true;
}

Vec4 Material::GetColor(std::string_view property) const {
    return HasProperty(property) ? color : Vec4(1.f);
}

}  // namespace engine
