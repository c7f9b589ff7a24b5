# Drives the office the link tests start, in the user's stead: a Writer document made with some
# text, the cursor moved, the document saved or exported, and what its pictures are.
#
# Run as:  python3 writer_driver.py PIPE COMMAND [ARGUMENT]
#   ready           waits (up to 60 s) until the office answers
#   terminate       ends the office
#   new TEXT        a new Writer document holding TEXT, the cursor at its end
#   type TEXT       TEXT added at the end of the document, the cursor after it
#   end             the cursor (no selection) at the end of the document
#   left N          the cursor N characters to the left, no selection
#   at N M          the cursor N characters from the start of the text, M characters selected
#                   to its right
#   text            the text, a picture written [PIC], paragraphs a line each
#   save PATH       the document saved as an .odt file at PATH
#   pdf PATH        the document exported as PDF to PATH
#   pictures        one JSON line per picture: link URL, width and height (1/100 mm), anchor,
#                   whether the document embeds it
#   closeall        every document closed
#   option PATH NAME  the value of the office's setting NAME at the configuration node PATH
#   links PATH      the xlink:href values of the saved document PATH, one a line
# Prints "ok" (or the pictures), or an error on stderr with a non-zero status.

import json
import re
import sys
import time
import zipfile

import uno
from com.sun.star.beans import PropertyValue


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def main():
    pipe, command = sys.argv[1], sys.argv[2]
    argument = sys.argv[3] if len(sys.argv) > 3 else ""
    if command == "links":
        content = zipfile.ZipFile(argument).read("content.xml").decode("utf-8")
        for href in re.findall(r'xlink:href="([^"]*)"', content):
            print(href)
        return
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext(
        "com.sun.star.bridge.UnoUrlResolver", local)
    url = "uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe
    deadline = time.monotonic() + (60 if command == "ready" else 0)
    while True:
        try:
            ctx = resolver.resolve(url)
            break
        except Exception:
            if time.monotonic() >= deadline:
                raise
            time.sleep(0.05)
    desktop = ctx.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", ctx)
    if command == "ready":
        print("ok")
        return
    if command == "terminate":
        try:
            desktop.terminate()
        except Exception:
            pass  # the office went away while answering
        print("ok")
        return
    if command == "option":
        path, name = argument.split()
        provider = ctx.ServiceManager.createInstanceWithContext(
            "com.sun.star.configuration.ConfigurationProvider", ctx)
        access = provider.createInstanceWithArguments(
            "com.sun.star.configuration.ConfigurationAccess", (prop("nodepath", path),))
        print(access.getPropertyValue(name))
        return
    if command == "closeall":
        components = desktop.getComponents().createEnumeration()
        while components.hasMoreElements():
            components.nextElement().close(True)
        print("ok")
        return
    if command == "new":
        doc = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
        view = doc.getCurrentController().getViewCursor()
        view.getText().insertString(view, argument, False)
        print("ok")
        return
    doc = desktop.getCurrentComponent()
    view = doc.getCurrentController().getViewCursor()
    if command == "type":
        doc.getCurrentController().select(doc.getText().getEnd())
        view.gotoEnd(False)
        view.getText().insertString(view, argument, False)
    elif command == "end":
        doc.getCurrentController().select(doc.getText().getEnd())
        view.gotoEnd(False)
    elif command == "left":
        doc.getCurrentController().select(doc.getText().getEnd())
        view.gotoEnd(False)
        view.goLeft(int(argument), False)
    elif command == "at":
        start, selected = (int(value) for value in argument.split())
        doc.getCurrentController().select(doc.getText().getStart())
        view.gotoStart(False)
        view.goRight(start, False)
        view.goRight(selected, True)
    elif command == "text":
        paragraphs = doc.getText().createEnumeration()
        while paragraphs.hasMoreElements():
            line = ""
            portions = paragraphs.nextElement().createEnumeration()
            while portions.hasMoreElements():
                portion = portions.nextElement()
                line += "[PIC]" if portion.TextPortionType == "Frame" else portion.getString()
            print(line)
        return
    elif command == "save":
        doc.storeAsURL(uno.systemPathToFileUrl(argument), ())
    elif command == "pdf":
        doc.storeToURL(uno.systemPathToFileUrl(argument), (prop("FilterName", "writer_pdf_Export"),))
    elif command == "pictures":
        graphics = doc.getGraphicObjects()
        for name in graphics.getElementNames():
            g = graphics.getByName(name)
            print(json.dumps({"url": g.Graphic.OriginURL, "width": g.Size.Width,
                              "height": g.Size.Height, "anchor": g.AnchorType.value,
                              "linked": bool(g.Graphic.Linked)}))
        return
    else:
        raise SystemExit("unknown command " + command)
    print("ok")


if __name__ == "__main__":
    main()
