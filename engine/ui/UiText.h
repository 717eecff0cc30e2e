// Text as controls show it. What a control is given is kept as given (a
// translation key, usually) and looked up again whenever the locale changes.
#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Variant.h"
#include "engine/render/TextCache.h"

#include <functional>
#include <string_view>

namespace ff {

class Control;

// A K_ key, or any key the tables hold, in the current locale (a missing
// K_ key shows as itself and is logged once); anything else as it stands.
String shown_text(const String& text);

// Calls `on_change` after each locale switch until the connection is dropped
// or `target` is freed. Controls hold one only while in the tree, so freed
// controls leave no slots behind on the translation server.
Connection follow_locale(const Object* target, std::function<void()> on_change);

// The control's theme face ("font"), size ("font_size") and the colour named.
TextStyle control_text_style(const Control& c, const char* color = "font_color");

}  // namespace ff
