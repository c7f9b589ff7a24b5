# The editor's link with a running LibreOffice Writer, through UNO.
#
# Run as:  python3 writer_link.py PIPE [WAIT_SECONDS]
# It connects to the office listening on the UNO pipe PIPE (retrying for up to WAIT_SECONDS) and
# answers the editor's requests, one JSON array a line on stdin, with one JSON array a line on
# stdout. The first line it writes tells how the connection went:
#   ["running"]                   connected; requests follow
#   ["notrunning", reason]        no office on the pipe
#   ["nobridge", reason]          Python has no UNO module (python3-uno missing)
# Requests and their answers ("error" with a reason when a request fails):
#   ["folder"]          -> ["ok", folder]   the active document's folder with a trailing "/",
#                                           empty for a document never saved
#   ["before"]          -> ["ok", kind, link]  kind "picture", "text" or "none" (start of the text);
#                                           a picture linked to a file is left selected
#   ["after"]           -> ["ok", kind, link]  the same for the character after the cursor; any
#                                           picture there is left selected
#   ["insert", path]    -> ["ok"]           the picture file inserted at the cursor, linked, as a
#                                           character, at its true size, and left selected
#   ["quit"]            -> (the helper ends)
# Asked to end (SIGTERM, when the editor gives up waiting), the helper finishes the request under
# way first, once the office answers it, and ends then.
# A selected picture counts as the character before the cursor (and after it). The link of a
# picture is its file's name relative to the document's folder (for a document never saved, the
# whole name), with "#" written "%23" as Writer's link writes it.

import json
import os
import posixpath
import signal
import struct
import sys
import time
import urllib.parse


def reply(*values):
    sys.stdout.write(json.dumps(list(values)) + "\n")
    sys.stdout.flush()


try:
    import uno
    from com.sun.star.beans import PropertyValue
    from com.sun.star.connection import NoConnectException
except ImportError as error:
    reply("nobridge", str(error))
    sys.exit(0)


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def connect(pipe, wait):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
    deadline = time.monotonic() + wait
    while True:
        try:
            return resolver.resolve(url)
        except NoConnectException as error:
            if time.monotonic() >= deadline:
                raise
            time.sleep(0.02)


class Link:
    def __init__(self, ctx):
        self.ctx = ctx
        self.smgr = ctx.ServiceManager
        self.desktop = self.smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)

    def document(self):
        doc = self.desktop.getCurrentComponent()
        if doc is None or not doc.supportsService("com.sun.star.text.TextDocument"):
            frame = self.desktop.getCurrentFrame()
            doc = frame.getController().getModel() if frame and frame.getController() else None
        if doc is None or not doc.supportsService("com.sun.star.text.TextDocument"):
            raise RuntimeError("Nie ma otwartego dokumentu programu LibreOffice Writer.")
        return doc

    def folder_url(self, doc):
        url = doc.getURL()
        return url[:url.rfind("/") + 1] if url else ""

    def folder(self):
        url = self.folder_url(self.document())
        if not url:
            return ""
        path = uno.fileUrlToSystemPath(url)
        return path if path.endswith("/") else path + "/"

    def link_of(self, doc, graphic):
        url = ""
        try:
            url = graphic.Graphic.OriginURL or ""
        except Exception:
            url = ""
        if not url:
            return ""
        # Compared as names: the picture's URL and the document's may escape differently
        # (one keeps "ó", the other writes "%C3%B3").
        path = urllib.parse.unquote(urllib.parse.urlsplit(url).path)
        folder = self.folder_url(doc)
        if folder:
            path = posixpath.relpath(path, urllib.parse.unquote(urllib.parse.urlsplit(folder).path))
        # "#" stays as the link writes it.
        return path.replace("#", "%23")

    @staticmethod
    def selected_picture(controller):
        selection = controller.getSelection()
        if selection is not None and selection.supportsService(
                "com.sun.star.text.TextGraphicObject"):
            return selection
        return None

    @staticmethod
    def picture_in(cursor):
        paragraphs = cursor.createEnumeration()
        while paragraphs.hasMoreElements():
            paragraph = paragraphs.nextElement()
            if not paragraph.supportsService("com.sun.star.text.Paragraph"):
                continue
            portions = paragraph.createEnumeration()
            while portions.hasMoreElements():
                portion = portions.nextElement()
                if portion.TextPortionType != "Frame":
                    continue
                contents = portion.createContentEnumeration("com.sun.star.text.TextContent")
                while contents.hasMoreElements():
                    content = contents.nextElement()
                    if content.supportsService("com.sun.star.text.TextGraphicObject"):
                        return content
        return None

    def neighbour(self, forward):
        doc = self.document()
        controller = doc.getCurrentController()
        picture = self.selected_picture(controller)
        if picture is None:
            view = controller.getViewCursor()
            cursor = view.getText().createTextCursorByRange(view.getEnd())
            moved = cursor.goRight(1, True) if forward else cursor.goLeft(1, True)
            if not moved:
                return ["ok", "none", ""]
            picture = self.picture_in(cursor)
            if picture is None:
                return ["ok", "text", ""]
            link = self.link_of(doc, picture)
            # A picture after the cursor is left selected, and so is a linked one before it:
            # the next insertion replaces it.
            if forward or link:
                controller.select(picture)
            return ["ok", "picture", link]
        return ["ok", "picture", self.link_of(doc, picture)]

    def set_option(self, path, name, value):
        provider = self.smgr.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", self.ctx)
        access = provider.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationUpdateAccess", (prop("nodepath", path),))
        old = access.getPropertyValue(name)
        access.setPropertyValue(name, value)
        access.commitChanges()
        return old

    def insert(self, path):
        from com.sun.star.text.ControlCharacter import PARAGRAPH_BREAK
        from com.sun.star.text.TextContentAnchorType import AS_CHARACTER
        doc = self.document()
        controller = doc.getCurrentController()
        url = uno.systemPathToFileUrl(os.path.abspath(path))
        dispatcher = self.smgr.createInstanceWithContext(
            "com.sun.star.frame.DispatchHelper", self.ctx)
        undo = doc.getUndoManager()
        undo.enterUndoContext("Formulant")
        try:
            # A selected picture is replaced in its own frame, which stays where it is. A new
            # picture goes in bound to its paragraph and is made a character afterwards, which
            # moves it to the end of that paragraph: it goes in into an empty paragraph of its
            # own, made at the cursor (a selected text stays: the cursor is its end), and the
            # two paragraph breaks around it go again afterwards.
            selected = self.selected_picture(controller)
            if selected is not None and not self.link_of(doc, selected):
                # A picture the document holds itself is the user's, never a formula: it is not
                # replaced.
                raise RuntimeError("Zaznaczony rysunek należy do dokumentu i nie jest wzorem. "
                                   "Ustaw kursor za nim i wklej wzór ponownie.")
            split = selected is None
            if split:
                view = controller.getViewCursor()
                view.collapseToEnd()
                text = view.getText()
                place = text.createTextCursorByRange(view.getEnd())
                text.insertControlCharacter(place, PARAGRAPH_BREAK, False)
                text.insertControlCharacter(place, PARAGRAPH_BREAK, False)
                place.gotoPreviousParagraph(False)
                view.gotoRange(place, False)
            # Linking a picture asks, in a dialog, whether to embed it instead (and embeds it
            # with no window to ask in): the question is off while the picture goes in.
            warning = ("/org.openoffice.Office.Common/Misc", "ShowLinkWarningDialog")
            old_warning = self.set_option(*warning, False)
            try:
                dispatcher.executeDispatch(controller.getFrame(), ".uno:InsertGraphic", "", 0,
                                           (prop("FileName", url), prop("AsLink", True)))
            finally:
                self.set_option(*warning, old_warning)
            picture = self.selected_picture(controller)
            # The picture selected now must be the one just linked, not one that was there.
            if picture is None or not same_file(picture.Graphic.OriginURL or "", url):
                raise RuntimeError("LibreOffice Writer nie wstawił rysunku %s." % path)
            # (Setting the anchor again, even to the same kind, would move the picture.)
            if picture.AnchorType != AS_CHARACTER:
                picture.AnchorType = AS_CHARACTER
            if split:
                # The picture's paragraph joined with the ones around it: the break at its end
                # and the break before its start go.
                anchor = picture.getAnchor()
                join = anchor.getText().createTextCursorByRange(anchor)
                join.gotoEndOfParagraph(False)
                if join.goRight(1, True):
                    join.setString("")
                join = anchor.getText().createTextCursorByRange(anchor)
                join.gotoStartOfParagraph(False)
                if join.goLeft(1, True):
                    join.setString("")
            size = true_size(path)
            if size is not None:
                picture.Size = size
            controller.select(picture)
        finally:
            undo.leaveUndoContext()
        return ["ok"]


def same_file(first, second):
    """Whether two file URLs name one file (they may escape their characters differently)."""
    def path(url):
        return urllib.parse.unquote(urllib.parse.urlsplit(url).path)
    return bool(first) and path(first) == path(second)


def true_size(path):
    """The size a placeable classic metafile declares, in 1/100 mm, or None for another file.

    Writer shows a classic metafile smaller than 96 units on both sides enlarged, and keeps the
    old frame's size when a picture is replaced: the size is always set from the header."""
    try:
        with open(path, "rb") as f:
            head = f.read(22)
    except OSError:
        return None
    if len(head) < 22 or head[:4] != b"\xd7\xcd\xc6\x9a":
        return None
    left, top, right, bottom, inch = struct.unpack("<hhhhH", head[6:16])
    if inch == 0 or right <= left or bottom <= top:
        return None
    size = uno.createUnoStruct("com.sun.star.awt.Size")
    size.Width = round((right - left) * 2540 / inch)
    size.Height = round((bottom - top) * 2540 / inch)
    return size


class Requests:
    busy = False  # a request is under way
    stopping = False  # asked to end once it is answered


def on_terminate(signum, frame):
    # Stopped halfway, an insertion would leave the document with an extra paragraph and
    # Writer's option to warn about linked pictures switched off.
    if not Requests.busy:
        raise SystemExit(0)
    Requests.stopping = True


def main():
    pipe = sys.argv[1]
    wait = float(sys.argv[2]) if len(sys.argv) > 2 else 0.0
    try:
        ctx = connect(pipe, wait)
    except NoConnectException as error:
        reply("notrunning", error.Message)
        return
    except Exception as error:
        reply("notrunning", str(error))
        return
    link = Link(ctx)
    signal.signal(signal.SIGTERM, on_terminate)
    reply("running")
    for line in sys.stdin:
        Requests.busy = True
        try:
            request = json.loads(line)
            name = request[0]
            if name == "quit":
                return
            if name == "folder":
                reply("ok", link.folder())
            elif name == "before":
                reply(*link.neighbour(False))
            elif name == "after":
                reply(*link.neighbour(True))
            elif name == "insert":
                reply(*link.insert(request[1]))
            else:
                reply("error", "unknown request %r" % name)
        except Exception as error:
            message = getattr(error, "Message", "") or str(error) or type(error).__name__
            reply("error", message)
        Requests.busy = False
        if Requests.stopping:
            return


if __name__ == "__main__":
    main()
