// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogs.h"

#include "OnDemand.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>

#include <optional>

namespace platform {

namespace {

SavePictureHandler &savePictureHandler()
{
    static SavePictureHandler handler;
    return handler;
}

PrintDialogHandler &printDialogHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

// Qt's file dialog takes a filter as "description (pattern pattern ...)" and, with the
// details hidden, shows only the description.
QString nameFilter(const FileType &type)
{
    QStringList patterns = type.patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QStringLiteral("%1 (%2)").arg(type.description, patterns.join(QLatin1Char(' ')));
}

constexpr int PreviewSize = 160;

void showPreview(QLabel *preview, const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QImage picture = reader.canRead() ? reader.read() : QImage();
    if (picture.isNull()) {
        preview->clear();
        return;
    }
    const QSize room = preview->contentsRect().size();
    QImage shown = picture;
    if (shown.width() > room.width() || shown.height() > room.height())
        shown = shown.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    preview->setPixmap(QPixmap::fromImage(shown));
}

void addPreview(QFileDialog *dialog)
{
    auto *preview = new QLabel(dialog);
    preview->setObjectName(QStringLiteral("picturePreview"));
    preview->setFrameShape(QFrame::StyledPanel);
    preview->setAlignment(Qt::AlignCenter);
    preview->setFixedSize(PreviewSize, PreviewSize);
    if (auto *grid = qobject_cast<QGridLayout *>(dialog->layout()))
        grid->addWidget(preview, 1, grid->columnCount(), 1, 1, Qt::AlignTop);
    else if (dialog->layout())
        dialog->layout()->addWidget(preview);
    QObject::connect(dialog, &QFileDialog::currentChanged, preview,
                     [preview](const QString &path) { showPreview(preview, path); });
}

// In save mode Qt's dialog answers a choice in the file-type list by swapping the
// extension of the typed name for the one of the new file type. It does so in its own
// handler of the list's activation, which runs before anything of ours hears of the
// choice, so the name has to be noted earlier: a choice in the list only ever comes from
// a key, a click or a wheel turn, and the application's event filter sees each of these
// before any widget handles it. When the dialog then reports the choice (filterSelected,
// in the same handling of the same event) the name is put back as noted. This holds
// whichever way the entry is chosen, including choosing again, from the open list, the
// entry already selected: the list's index does not change then, yet the dialog still
// swaps the extension.
class NameKeeper final : public QObject
{
public:
    NameKeeper(QFileDialog *dialog, QLineEdit *name) : QObject(dialog), m_name(name)
    {
        QCoreApplication::instance()->installEventFilter(this);
        connect(dialog, &QFileDialog::filterSelected, this, [this] { restore(); });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchEnd:
            m_noted = m_name->text();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void restore()
    {
        if (m_noted && m_name->text() != *m_noted)
            m_name->setText(*m_noted);
    }

    QLineEdit *m_name;
    std::optional<QString> m_noted;
};

void keepNameOnTypeChange(QFileDialog *dialog)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name)
        new NameKeeper(dialog, name);
}

} // namespace

std::unique_ptr<QFileDialog> createSavePictureDialog(QWidget *parent, const SavePictureRequest &request)
{
    auto dialog = std::make_unique<QFileDialog>(parent);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(QString());

    QStringList filters;
    for (const FileType &type : request.fileTypes)
        filters << nameFilter(type);
    dialog->setNameFilters(filters);
    addPreview(dialog.get());
    keepNameOnTypeChange(dialog.get());
    if (request.fileTypeIndex >= 0 && request.fileTypeIndex < filters.size())
        dialog->selectNameFilter(filters.at(request.fileTypeIndex));
    // After the file type, which would otherwise change the name's extension.
    dialog->selectFile(request.fileName);
    return dialog;
}

SavePictureAnswer savePictureAnswer(const QFileDialog &dialog, const SavePictureRequest &request)
{
    SavePictureAnswer answer;
    answer.accepted = dialog.result() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    answer.fileTypeIndex = request.fileTypeIndex;
    if (!answer.accepted)
        return answer;
    answer.fileName = dialog.selectedFiles().constFirst();
    const QString selected = dialog.selectedNameFilter();
    for (int i = 0; i < request.fileTypes.size(); ++i) {
        const FileType &type = request.fileTypes.at(i);
        if (selected == type.description || selected == nameFilter(type)) {
            answer.fileTypeIndex = i;
            break;
        }
    }
    return answer;
}

SavePictureAnswer savePictureDialog(QWidget *parent, const SavePictureRequest &request)
{
    if (savePictureHandler())
        return savePictureHandler()(request);
    std::unique_ptr<QFileDialog> dialog = createSavePictureDialog(parent, request);
    dialog->exec();
    const SavePictureAnswer answer = savePictureAnswer(*dialog, request);
    dialog.reset();
    // The style keeps what it drew for the dialog in the pixmap cache, under palettes of the
    // dialog's own that no later window shares: they go with the dialog instead of piling up.
    QPixmapCache::clear();
    return answer;
}

void setSavePictureHandler(SavePictureHandler handler)
{
    savePictureHandler() = std::move(handler);
}

bool printDialog(QWidget *parent, QPrinter &printer)
{
    if (printDialogHandler())
        return printDialogHandler()(printer);
    // Qt Print Support is loaded with the module, on the first print.
    return onDemand().execPrintDialog(parent, printer);
}

void setPrintDialogHandler(PrintDialogHandler handler)
{
    printDialogHandler() = std::move(handler);
}

} // namespace platform
