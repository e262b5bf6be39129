#pragma once
// The editor panel below the program list: every field of the selected
// program, each change written into the document at once.

#include <QFrame>

namespace horalis {

class ProjectDocument;
class Prompts;

class EditorPanel : public QFrame {
    Q_OBJECT
public:
    EditorPanel(ProjectDocument *document, Prompts *prompts, QWidget *parent = nullptr);
    ~EditorPanel() override;

    // The program the panel edits: a row of the document, or -1 for none.
    // Setting it does not load the panel; LoadEditorPanel does.
    void setCurrentRow(int row);
    int currentRow() const;

    // Fills every control, the action rows included, from the current program.
    void LoadEditorPanel();
    // Re-captions labels, the day list, the action menus and the action rows
    // in the current interface language.
    void ApplyLanguage();

signals:
    // The window should take the keyboard focus away from every control, so
    // that the list navigation keys reach it.
    void focusReleaseRequested();
};

} // namespace horalis
