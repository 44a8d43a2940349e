#pragma once

namespace platform::ui {

// Per axis: Auto scrolls when the content is larger than the view, On always lets it be
// dragged, Off never scrolls by touch (code may still set the position).
enum class ScrollPolicy { Auto, On, Off };

}  // namespace platform::ui
