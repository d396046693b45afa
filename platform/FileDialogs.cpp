// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FileDialogs.h"

#include "platform/OnDemand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QGridLayout>
#include <QHash>
#include <QIdentityProxyModel>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPointer>
#include <QStyle>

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

// Qt's file dialog makes new icons each time it is built: a file icon provider of its own
// for the list, the folder box and the places, and the style's icons for its tool buttons
// (and, where the desktop puts icons on dialog buttons, for Save and Cancel), each with
// pixmaps of their own. Painting an icon files a scaled copy in the application's pixmap
// cache under a name made from the icon's pixmap, and Qt 6.4 keeps every such name after
// its pixmap has left the cache (pushed out or cleared): a name is dropped only when it is
// looked up or filed again. So new icons in every dialog meant new names for good, about
// 2.5 KB for each dialog opened. Every save dialog shows the same icons instead, made once
// for the run: the names repeat, and each one is taken up again.
class FileIconsMadeOnce final : public QFileIconProvider
{
public:
    // The dialog asks for icons from its file-information thread as well as from the
    // window's; Qt's provider makes each icon on first use.
    QIcon icon(IconType type) const override
    {
        QMutexLocker lock(&m_making);
        return QFileIconProvider::icon(type);
    }

    QIcon icon(const QFileInfo &info) const override
    {
        QMutexLocker lock(&m_making);
        return QFileIconProvider::icon(info);
    }

private:
    mutable QMutex m_making;
};

class DialogIconsMadeOnce final : public QObject
{
public:
    explicit DialogIconsMadeOnce(QStyle *style) : QObject(QCoreApplication::instance()), m_style(style) {}

    // The icons are the style's: a dialog drawn in another style keeps its own.
    bool madeFor(const QStyle *style) const { return m_style && m_style == style; }

    QAbstractFileIconProvider *files() { return &m_files; }

    // The first dialog's icon of each button serves every later dialog.
    void share(QAbstractButton *button, const QString &name)
    {
        const auto kept = m_buttons.constFind(name);
        if (kept == m_buttons.cend())
            m_buttons.insert(name, button->icon());
        else
            button->setIcon(*kept);
    }

    // The header's picture for an image it is given: the same icon for the same image.
    QIcon headerPicture(Qt::Orientation orientation, int section, const QImage &image)
    {
        HeaderPicture &kept = m_headerPictures[qMakePair(int(orientation), section)];
        if (kept.icon.isNull() || kept.image != image)
            kept = {image, QIcon(QPixmap::fromImage(image))};
        return kept.icon;
    }

private:
    struct HeaderPicture {
        QImage image;
        QIcon icon;
    };

    QPointer<QStyle> m_style;
    FileIconsMadeOnce m_files;
    QHash<QString, QIcon> m_buttons;
    QHash<QPair<int, int>, HeaderPicture> m_headerPictures;
};

// The file model answers the header's question for a picture before "Name" with a new
// image (a blank strip) each time it is asked. The header turns it into an icon with a
// pixmap of its own, so every painting of the header filed names in the pixmap cache that
// were never used again. The same image gets the same icon instead.
class SteadyHeaderPictures final : public QIdentityProxyModel
{
public:
    explicit SteadyHeaderPictures(DialogIconsMadeOnce *icons) : m_icons(icons) {}

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage)
            return data;
        return m_icons->headerPicture(orientation, section, data.value<QImage>());
    }

private:
    DialogIconsMadeOnce *m_icons;
};

// What a button of the dialog is called in every dialog: its object name or, for the
// buttons of the button box, which have none, the standard button it is.
QString buttonName(QAbstractButton *button)
{
    if (!button->objectName().isEmpty())
        return button->objectName();
    if (const auto *box = qobject_cast<const QDialogButtonBox *>(button->parent())) {
        const QDialogButtonBox::StandardButton which = box->standardButton(button);
        if (which != QDialogButtonBox::NoButton)
            return QStringLiteral("standard button %1").arg(int(which));
    }
    return QString();
}

void useIconsMadeOnce(QFileDialog *dialog)
{
    // Owned by the application, so they go with it.
    static QPointer<DialogIconsMadeOnce> icons;
    if (!icons)
        icons = new DialogIconsMadeOnce(QApplication::style());
    if (!icons->madeFor(dialog->style()))
        return;
    dialog->setIconProvider(icons->files());
    dialog->setProxyModel(new SteadyHeaderPictures(icons));
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        const QString name = buttonName(button);
        if (!name.isEmpty() && !button->icon().isNull())
            icons->share(button, name);
    }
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
    useIconsMadeOnce(dialog.get());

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
    return savePictureAnswer(*dialog, request);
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
