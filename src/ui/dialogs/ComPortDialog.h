#pragma once
// Chooses the serial port that links the editor to the player: one of the
// ports the machine reports, or a device path typed in (a pseudo-terminal or a
// port the listing misses), or a port served over the network
// (rfc2217://HOST:PORT, socket://HOST:PORT).

#include <QDialog>
#include <QStringList>

class QListWidget;
class QLineEdit;
class QPushButton;

namespace horalis {

class ComPortDialog : public QDialog {
    Q_OBJECT
public:
    explicit ComPortDialog(QWidget *parent = nullptr);

    // The ports to offer, as the serial layer lists them.
    void setPorts(const QStringList &ports);
    // Preselects `port` ("NONE" or empty: nothing chosen yet).
    void setCurrentPort(const QString &port);
    // The listed or typed port, trimmed; empty when none is chosen.
    QString selectedPort() const;

protected:
    // Caption in the current language.
    void showEvent(QShowEvent *event) override;

private:
    void retranslate();
    void listSelectionChanged();
    void portTextEdited(const QString &text);
    void portTextChanged(const QString &text);

    QListWidget *PortList;
    QLineEdit *PortEdit;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};

} // namespace horalis
