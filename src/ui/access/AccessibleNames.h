#pragma once
// Every control of the editor speaks: the fields that show no caption of
// their own get a name in the interface language, the click-only fields of
// the editor panel take the focus and answer Enter and Space, and the painted
// views expose their items (AccessibleViews.h).

class QWidget;

namespace horalis {

// Names the controls of `window` (and of everything inside it) that Qt
// cannot name from a caption, in the current interface language; makes the
// click-only fields reachable with Tab. Safe to call again.
void MakeAccessible(QWidget *window);

// Once per application: installs the accessibility factory and a filter that
// runs MakeAccessible on every window as it shows and again when the
// language changes, presses the click-only fields on Enter and Space, and
// rings them while they have the focus. Applies the palette the environment
// asks for (Palettes.h).
void InstallAccessibility();

} // namespace horalis
