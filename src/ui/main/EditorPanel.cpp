#include "ui/main/EditorPanel.h"

#include "model/ProjectDocument.h"

namespace horalis {

// Placeholder until the panel's controls land.
EditorPanel::EditorPanel(ProjectDocument *, Prompts *, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFixedHeight(254);
}

EditorPanel::~EditorPanel() = default;

namespace {
int g_row = -1;
}

void EditorPanel::setCurrentRow(int row) { g_row = row; }
int EditorPanel::currentRow() const { return g_row; }
void EditorPanel::LoadEditorPanel() { setEnabled(g_row >= 0); emit focusReleaseRequested(); }
void EditorPanel::ApplyLanguage() {}

} // namespace horalis
