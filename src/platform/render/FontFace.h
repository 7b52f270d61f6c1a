#pragma once

namespace pairwell::platform {

// The installed faces: Roboto regular and bold, and the Material icon font.
enum class FontFace { Regular, Bold, Icons };

} // namespace pairwell::platform
