/*
 * Serves a line-based JSON protocol on a local socket named by an environment variable, so an
 * outside tool can inspect and drive the running screens. install() creates the agent as a child
 * of the engine and makes it listen. Each client line passes through onReadyRead() to handle(),
 * which dispatches on "op" and writes back one compact JSON line with an "ok" field. Ops can
 * evaluate expressions, call methods on an object found by its unique objectName, list visible
 * items and pop-ups with their scene geometry, grab the window to a PNG and report window
 * geometry. window() picks the visible QQuickWindow that the other ops work on.
 */
#include "touragent.h"

#include <QAccessible>
#include <QDebug>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaEnum>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>

namespace {

// Every error answer has this shape, so the client always checks "ok" first and then reads
// "error".
QJsonObject failure(const QString& text)
{
    return QJsonObject{{"ok", false}, {"error", text}};
}

// Forward declaration, because gadgetToJson() and toJson() call each other.
QJsonValue toJson(QVariant v, int depth = 0);

// Starting at propertyOffset reads only the properties the gadget's own class declares, not those
// of its base classes.
QJsonValue gadgetToJson(const QVariant& v, const QMetaObject* mo, int depth)
{
    QJsonObject o;
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        o.insert(QString::fromLatin1(p.name()), toJson(p.readOnGadget(v.constData()), depth + 1));
    }
    return o;
}

// Values of the expressions tours read: numbers, texts, lists, records (gadgets),
// enumerations as numbers and objects by their names.
QJsonValue toJson(QVariant v, int depth)
{
    // Past eight levels of nesting, a placeholder string stands in, so very deep structures still
    // end.
    if (depth > 8)
        return QJsonValue(QStringLiteral("…"));
    // A JS value is unwrapped first, so a JS array or object reaches the list and map branches
    // below.
    if (v.userType() == qMetaTypeId<QJSValue>())
        v = v.value<QJSValue>().toVariant();
    if (!v.isValid() || v.isNull())
        return QJsonValue::Null;
    const int type = v.userType();
    // An object is never walked into. It is reported by type and name, for example
    // {"type":"Rectangle","objectName":"panel"}.
    if (type == QMetaType::QObjectStar ||
        QMetaType::typeFlags(type) & QMetaType::PointerToQObject) {
        const QObject* o = v.value<QObject*>();
        if (!o)
            return QJsonValue::Null;
        return QJsonObject{{"type", TourAgent::typeName(o)}, {"objectName", o->objectName()}};
    }
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QJsonArray a;
        for (const QVariant& e : v.toList())
            a.append(toJson(e, depth + 1));
        return a;
    }
    if (type == QMetaType::QVariantMap) {
        QJsonObject o;
        const QVariantMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            o.insert(it.key(), toJson(it.value(), depth + 1));
        return o;
    }
    // Enumerations are caught before the gadget test and the switch, so they come out as plain
    // integers.
    if (QMetaType::typeFlags(type) & QMetaType::IsEnumeration)
        return v.toInt();
    if (QMetaType::typeFlags(type) & QMetaType::IsGadget) {
        if (const QMetaObject* mo = QMetaType::metaObjectForType(type))
            return gadgetToJson(v, mo, depth);
    }
    switch (type) {
    case QMetaType::Bool:
        return v.toBool();
    // Every integer type becomes a JSON number, which is stored as a double.
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return v.toDouble();
    case QMetaType::Double:
    case QMetaType::Float:
        return v.toDouble();
    case QMetaType::QString:
        return v.toString();
    case QMetaType::QUrl:
        return v.toUrl().toString();
    default:
        break;
    }
    // Other types try Qt's own JSON conversion first, and fall back to their text form when that
    // gives null.
    const QJsonValue j = QJsonValue::fromVariant(v);
    if (!j.isNull())
        return j;
    return v.toString();
}

// Effective opacity: what reaches the screen.
qreal effectiveOpacity(const QQuickItem* item)
{
    // Multiplies the opacities along the parent chain. For example, an item at 0.5 inside a parent
    // at 0.5 yields 0.25.
    qreal o = 1.0;
    for (; item; item = item->parentItem())
        o *= item->opacity();
    return o;
}

// The Accessible attached object lives as a child of its item once QML set
// any Accessible property; reading it needs no private header.
const QObject* accessibleOf(const QQuickItem* item)
{
    // The match is on the class name string, and the first one found wins. The result is null when
    // no Accessible property was ever set on the item.
    for (const QObject* c : item->children()) {
        if (qstrcmp(c->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return c;
    }
    return nullptr;
}

template<typename T> void insertIfProperty(QJsonObject& o, const QObject* obj, const char* name)
{
    // When the object lacks the property or the value does not convert to T, the key is left out,
    // so answers for items of one type can differ in their keys.
    const int index = obj->metaObject()->indexOfProperty(name);
    if (index < 0)
        return;
    const QVariant v = obj->metaObject()->property(index).read(obj);
    if (v.canConvert<T>())
        o.insert(QString::fromLatin1(name), toJson(v));
}

} // namespace

// Returns null when there is no engine, the variable is unset or listening fails. The engine
// parents the agent, so it is deleted with the engine.
TourAgent* TourAgent::install(QQmlEngine* engine)
{
    const QString path = qEnvironmentVariable(EnvironmentVariable);
    if (!engine || path.isEmpty())
        return nullptr;
    auto* agent = new TourAgent(engine);
    if (!agent->listen(path)) {
        delete agent;
        return nullptr;
    }
    return agent;
}

TourAgent::TourAgent(QQmlEngine* engine) : QObject(engine), m_engine(engine) {}

bool TourAgent::listen(const QString& path)
{
    m_server = new QLocalServer(this);
    // Clears a leftover server of the same name, so that a socket file left at the path does not
    // make listen() fail.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        qWarning().noquote() << "tour agent: cannot listen on" << path << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &TourAgent::onNewConnection);
    qInfo().noquote() << "tour agent listening:" << path;
    return true;
}

QString TourAgent::serverPath() const
{
    return m_server ? m_server->fullServerName() : QString();
}

void TourAgent::onNewConnection()
{
    // Drains every pending connection. Each socket is deleted after it disconnects.
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void TourAgent::onReadyRead(QLocalSocket* socket)
{
    // Only complete lines are handled: a partial request stays buffered until its newline arrives.
    // Answers are written in request order, one per line.
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine();
        const QJsonObject answer = handle(line);
        socket->write(QJsonDocument(answer).toJson(QJsonDocument::Compact) + '\n');
    }
    socket->flush();
}

QJsonObject TourAgent::handle(const QByteArray& line)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(line.trimmed(), &error);
    if (!doc.isObject())
        return failure(QStringLiteral("request is not a JSON object: ") + error.errorString());
    const QJsonObject request = doc.object();
    const QString op = request.value("op").toString();
    // eval and invoke are dispatched before the window check, so they work with no visible window.
    // Every op after the check may rely on window() being non-null.
    if (op == QLatin1String("eval"))
        return evaluate(request.value("expr").toString(), request.value("scope").toString());
    if (op == QLatin1String("invoke"))
        return invoke(request.value("name").toString(), request.value("method").toString(),
                      request.value("args").toArray());
    if (!window())
        return failure(QStringLiteral("no visible window"));
    if (op == QLatin1String("items"))
        return items();
    if (op == QLatin1String("popups"))
        return popups();
    if (op == QLatin1String("grab"))
        return grab(request.value("file").toString());
    if (op == QLatin1String("window"))
        return windowGeometry();
    return failure(QStringLiteral("unknown op \"%1\"").arg(op));
}

QQuickWindow* TourAgent::window() const
{
    // The engine's root objects are tried first, newest first. All top-level windows are the
    // fallback, again from the last one.
    if (auto* app = qobject_cast<QQmlApplicationEngine*>(m_engine)) {
        const QList<QObject*> roots = app->rootObjects();
        for (auto it = roots.crbegin(); it != roots.crend(); ++it) {
            auto* w = qobject_cast<QQuickWindow*>(*it);
            if (w && w->isVisible())
                return w;
        }
    }
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* w = qobject_cast<QQuickWindow*>(*it);
        if (w && w->isVisible())
            return w;
    }
    return nullptr;
}

QString TourAgent::typeName(const QObject* object)
{
    // For example, "QQuickRectangle" becomes "Rectangle" and "Gauge_QMLTYPE_12" becomes "Gauge".
    // The length test leaves a class named exactly "QQuick" unchanged.
    QString name = QString::fromLatin1(object->metaObject()->className());
    static const QRegularExpression suffix(QStringLiteral("_QML(TYPE)?_[0-9]+$"));
    name.remove(suffix);
    if (name.startsWith(QLatin1String("QQuick")) && name.size() > 6)
        name = name.mid(6);
    return name;
}

QList<QObject*> TourAgent::allPopups() const
{
    // A pop-up can be reached from several roots, and the set lists it once, in the order it was
    // first found.
    QList<QObject*> found;
    QSet<QObject*> seen;
    QList<QObject*> roots;
    if (auto* app = qobject_cast<QQmlApplicationEngine*>(m_engine))
        roots = app->rootObjects();
    if (QQuickWindow* w = window()) {
        roots << w << w->contentItem();
        // Items reached only through the item tree (a loaded screen, say).
        QList<QQuickItem*> stack{w->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            roots << item;
            stack << item->childItems();
        }
    }
    for (QObject* root : roots) {
        // findChildren() is recursive, so each root adds its whole QObject subtree, not just its
        // direct children.
        QList<QObject*> candidates = root->findChildren<QObject*>();
        candidates.prepend(root);
        for (QObject* o : candidates) {
            if (o->inherits("QQuickPopup") && !seen.contains(o)) {
                seen.insert(o);
                found << o;
            }
        }
    }
    return found;
}

QJsonObject TourAgent::items() const
{
    QQuickWindow* w = window();
    // The item that carries each open pop-up (its content item's parent).
    QHash<const QQuickItem*, QString> popupOf;
    // The parent item of a pop-up's contentItem or background is mapped to the pop-up's name, so
    // the walk below can tag that item and everything under it.
    for (QObject* popup : allPopups()) {
        for (const char* prop : {"contentItem", "background"}) {
            auto* part = popup->property(prop).value<QQuickItem*>();
            if (part && part->parentItem())
                popupOf.insert(part->parentItem(), popup->objectName());
        }
    }

    QJsonArray list;
    struct Entry
    {
        QQuickItem* item;
        int parent;
        QString popup;
    };
    // Each stack entry carries the index of its parent in the list and the pop-up name inherited
    // so far. For the root, -1 means no parent.
    QList<Entry> stack{{w->contentItem(), -1, QString()}};
    while (!stack.isEmpty()) {
        const Entry e = stack.takeLast();
        QQuickItem* item = e.item;
        // An invisible item is skipped together with its whole subtree, since its children are
        // never pushed.
        if (!item->isVisible())
            continue;
        // An item that carries a pop-up starts a new tag; any other item keeps the tag of its
        // parent.
        const QString popup = popupOf.value(item, e.popup);
        const int index = list.size();
        // The rectangle is in scene coordinates, so x and y are relative to the window and not to
        // the parent item.
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QJsonObject o{{"i", index},
                      {"parent", e.parent},
                      {"type", typeName(item)},
                      {"name", item->objectName()},
                      {"x", r.x()},
                      {"y", r.y()},
                      {"w", r.width()},
                      {"h", r.height()},
                      {"z", item->z()},
                      {"enabled", item->isEnabled()},
                      {"opacity", effectiveOpacity(item)},
                      {"clip", item->clip()}};
        if (!popup.isNull())
            o.insert("popup", popup);
        const QMetaObject* mo = item->metaObject();
        const int textIndex = mo->indexOfProperty("text");
        if (textIndex >= 0) {
            const QVariant text = mo->property(textIndex).read(item);
            // Only a string-typed text is reported, so items whose text property holds another
            // type get no "text" key.
            if (text.userType() == QMetaType::QString)
                o.insert("text", text.toString());
        }
        if (item->inherits("QQuickText")) {
            insertIfProperty<int>(o, item, "wrapMode");
            insertIfProperty<int>(o, item, "elide");
            insertIfProperty<double>(o, item, "contentWidth");
            insertIfProperty<bool>(o, item, "truncated");
        }
        if (item->inherits("QQuickImageBase")) {
            insertIfProperty<QString>(o, item, "source");
            insertIfProperty<int>(o, item, "status");
        }
        // These values go through toJson(), so a bool stays a bool and an index or a slider value
        // comes out as a number.
        for (const char* prop : {"checked", "value", "currentIndex"}) {
            const int pi = mo->indexOfProperty(prop);
            if (pi >= 0 && !item->inherits("QQuickText"))
                o.insert(QString::fromLatin1(prop), toJson(mo->property(pi).read(item)));
        }
        if (const QObject* acc = accessibleOf(item)) {
            o.insert("accessibleName", acc->property("name").toString());
            const QVariant role = acc->property("role");
            const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
            // The role number becomes its enumerator name, for example "Button", and a number with
            // no name falls back to its decimal text.
            const char* key = roles.valueToKey(role.toInt());
            o.insert("accessibleRole",
                     key ? QString::fromLatin1(key) : QString::number(role.toInt()));
        }
        list.append(o);
        const QList<QQuickItem*> children = item->childItems();
        // Reverse so the walk lists children in their declared order.
        for (auto it = children.crbegin(); it != children.crend(); ++it)
            stack.append({*it, index, popup});
    }
    return QJsonObject{{"ok", true}, {"items", list}};
}

QJsonObject TourAgent::popups() const
{
    QJsonArray list;
    // Every pop-up found is listed, closed ones too. "opened" and "visible" read as false on an
    // object that lacks them.
    for (QObject* popup : allPopups()) {
        list.append(QJsonObject{{"name", popup->objectName()},
                                {"type", typeName(popup)},
                                {"opened", popup->property("opened").toBool()},
                                {"visible", popup->property("visible").toBool()}});
    }
    return QJsonObject{{"ok", true}, {"popups", list}};
}

QJsonObject TourAgent::evaluate(const QString& expression, const QString& scope) const
{
    if (expression.trimmed().isEmpty())
        return failure(QStringLiteral("empty expression"));
    // With a scope, the named object's own properties are in reach ("level"
    // of the warning sign, say), in the context it was created in.
    QObject* scopeObject = nullptr;
    QQmlContext* context = m_engine->rootContext();
    if (!scope.isEmpty()) {
        const QList<QObject*> objects = objectsNamed(scope);
        // The scope must name exactly one object. Zero or several both fail with the count, for
        // example: 2 objects named "x".
        if (objects.size() != 1)
            return failure(
                QStringLiteral("%1 objects named \"%2\"").arg(objects.size()).arg(scope));
        scopeObject = objects.first();
        // The object's creation context brings the ids of its own component into reach. An object
        // that QML did not create keeps the root context.
        if (QQmlContext* own = qmlContext(scopeObject))
            context = own;
    }
    QQmlExpression expr(context, scopeObject, expression);
    bool undefined = false;
    // An undefined result is sent as JSON null, and so is a null value through toJson().
    const QVariant value = expr.evaluate(&undefined);
    if (expr.hasError())
        return failure(expr.error().toString());
    return QJsonObject{{"ok", true}, {"value", undefined ? QJsonValue::Null : toJson(value)}};
}

QJsonObject TourAgent::grab(const QString& file) const
{
    if (file.isEmpty())
        return failure(QStringLiteral("grab needs a file"));
    QQuickWindow* w = window();
    QImage image = w->grabWindow();
    // The offscreen platform with the software back end grabs nothing here.
    if (image.isNull() && w->screen())
        image = w->screen()->grabWindow(w->winId()).toImage();
    if (image.isNull())
        return failure(QStringLiteral("the window grab is empty"));
    // The image is always written as PNG, whatever extension the file name has.
    if (!image.save(file, "PNG"))
        return failure(QStringLiteral("cannot write ") + file);
    return QJsonObject{
        {"ok", true}, {"file", file}, {"width", image.width()}, {"height", image.height()}};
}

QJsonObject TourAgent::windowGeometry() const
{
    QQuickWindow* w = window();
    // This is the window's origin in screen coordinates, next to its size and, when known, the
    // size of its screen.
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    QJsonObject o{{"ok", true},          {"x", origin.x()},       {"y", origin.y()},
                  {"width", w->width()}, {"height", w->height()}, {"active", w->isActive()}};
    if (QScreen* s = w->screen()) {
        o.insert("screenWidth", s->geometry().width());
        o.insert("screenHeight", s->geometry().height());
    }
    return o;
}

QList<QObject*> TourAgent::objectsNamed(const QString& name) const
{
    // The results come in a fixed order: pop-ups, then visible-tree items, then root objects and
    // their named descendants. take() filters by name and drops repeats, so callers can test for
    // exactly one match.
    QList<QObject*> found;
    QSet<QObject*> seen;
    auto take = [&](QObject* o) {
        if (o && o->objectName() == name && !seen.contains(o)) {
            seen.insert(o);
            found << o;
        }
    };
    for (QObject* popup : allPopups())
        take(popup);
    QList<QObject*> roots;
    if (auto* app = qobject_cast<QQmlApplicationEngine*>(m_engine))
        roots = app->rootObjects();
    if (QQuickWindow* w = window()) {
        roots << w;
        QList<QQuickItem*> stack{w->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem* item = stack.takeLast();
            take(item);
            stack << item->childItems();
        }
    }
    for (QObject* root : roots) {
        take(root);
        for (QObject* o : root->findChildren<QObject*>(name))
            take(o);
    }
    return found;
}

QJsonObject TourAgent::invoke(const QString& name, const QString& method,
                              const QJsonArray& args) const
{
    // The method must be a bare identifier, so the expression built below can only be one call of
    // that name.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(method).hasMatch())
        return failure(QStringLiteral("not a method name: \"%1\"").arg(method));
    const QList<QObject*> objects = objectsNamed(name);
    if (objects.isEmpty())
        return failure(QStringLiteral("no object named \"%1\"").arg(name));
    if (objects.size() > 1)
        return failure(QStringLiteral("%1 objects named \"%2\"").arg(objects.size()).arg(name));
    QObject* target = objects.first();
    // Called as an expression in the object's own scope, so QML functions and
    // C++ slots alike take the JSON arguments as script values.
    QStringList literals;
    // Each argument becomes JS literal text. A scalar is wrapped as [value], because a
    // QJsonDocument holds only arrays or objects, and the brackets are then cut off. For example,
    // method "open" with args [1, "a"] builds open(1,"a").
    for (const QJsonValue& a : args) {
        const QJsonDocument d = a.isArray()    ? QJsonDocument(a.toArray())
                                : a.isObject() ? QJsonDocument(a.toObject())
                                               : QJsonDocument(QJsonArray{a});
        QString text = QString::fromUtf8(d.toJson(QJsonDocument::Compact));
        if (!a.isArray() && !a.isObject())
            text = text.mid(1, text.size() - 2); // the single element of [value]
        literals << text;
    }
    // Like evaluate(), this runs in the target's own context when it has one and with the target
    // as scope, so its properties and functions resolve by bare name.
    QQmlContext* context = qmlContext(target);
    QQmlExpression expr(context ? context : m_engine->rootContext(), target,
                        method + QLatin1Char('(') + literals.join(QLatin1Char(',')) +
                            QLatin1Char(')'));
    bool undefined = false;
    const QVariant value = expr.evaluate(&undefined);
    if (expr.hasError())
        return failure(expr.error().toString());
    return QJsonObject{{"ok", true}, {"value", undefined ? QJsonValue::Null : toJson(value)}};
}
