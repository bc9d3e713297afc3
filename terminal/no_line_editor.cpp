// Built without libedit: lines are read as the terminal's own mode gives them.
#include "line_editor.hpp"

namespace rovnice {

bool LineEditor::available()
{
    return false;
}

LineEditor::LineEditor() = default;

LineEditor::~LineEditor() = default;

long LineEditor::read_line(std::string_view /*prompt*/, std::span<char> /*line*/)
{
    return 0;
}

} // namespace rovnice
