/// What a component means to the drawing code.
#pragma once

class Component;

enum class DrawRole { None, Drawable, Group, Fade, Clip, Button };

/// `None` while the component is disabled. Worked out once for each class, since every component
/// is asked at every frame.
DrawRole RoleOf(const Component& component);
