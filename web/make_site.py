#!/usr/bin/env python3
"""Makes the site's static files: the calculator at its address and the designed window's page.

The calculator (index.html) is plain HTML with its stylesheet put inside it; its colours come
from the design's table of the page's colours, which also gives its manifest and home-screen
icons theirs. The window's page (window.html) comes from the window's design: the title, size,
colours, layout, list items and disclaimer come from the same tables as the desktop window
(printed as JSON by design/'s print_window_design); this script turns them into the page's
controls, their positions and colours (CSS custom properties), cuts the web font down to the
characters the window's page can show, draws the home-screen icons, copies the other files and
lists them all for the service worker.
"""

import argparse
import gzip
import hashlib
import html
import html.parser
import json
import shutil
import subprocess
import tempfile
from pathlib import Path

import jinja2
from markupsafe import Markup

import make_icons

FONT_FILE = "ipagp-subset.woff2"
# Files of the pages taken as they are from the web/ folder.
COPIED_FILES = (
    "address.js",
    "app.js",
    "calculator.js",
    "calculator_worker.js",
    "core_client.js",
    "offline.js",
    "report_table.js",
    "wheel_drawing.js",
)
# The script the calculator's script starts its worker with.
CALCULATOR_WORKER = "calculator_worker.js"
MANIFEST = "manifest.webmanifest"
# What the compiler writes beside the page: the binding's script and the module.
MODULE_FILES = ("tavrino.js", "tavrino.wasm.gz")
# Typed characters an error message may quote: ASCII and its full-width forms.
TYPED_RANGES = "U+0020-007E,U+3000,U+FF01-FF5E"


def attributes(pairs):
    return "".join(
        f" {name}" if value is True else f' {name}="{html.escape(str(value))}"'
        for name, value in pairs
        if value not in (None, False)
    )


def control_markup(design, disclaimer, children):
    name = design["name"]
    kind = design["kind"]
    labelled_by = " ".join(design["namedBy"]) or None
    common = [
        ("id", name),
        ("aria-labelledby", labelled_by),
        ("aria-description", design["description"] or None),
    ]
    if kind == "label":
        return f'<span{attributes([("id", name)])}>{html.escape(design["caption"])}</span>'
    if kind == "bevel":
        return f'<div{attributes([("id", name), ("aria-hidden", "true")])}></div>'
    if kind == "edit":
        # On the page every output, the size message included, is read-only.
        output = design["field"] == "output"
        return (
            "<input"
            + attributes(
                common
                + [
                    ("type", "text"),
                    ("readonly", output),
                    ("tabindex", "-1" if output else None),
                    ("autocomplete", "off"),
                    ("autocapitalize", "off"),
                    ("autocorrect", "off"),
                    ("spellcheck", "false"),
                ]
            )
            + ">"
        )
    if kind == "list":
        options = "".join(
            f'<option{attributes([("selected", index == design["start"])])}>{html.escape(item)}</option>'
            for index, item in enumerate(design["items"])
        )
        return f"<select{attributes(common)}>{options}</select>"
    if kind == "button":
        return f'<button{attributes(common + [("type", "button")])}>{html.escape(design["caption"])}</button>'
    if kind == "memo":
        text = "".join(line + "\r\n" for line in disclaimer)
        return (
            "<textarea"
            + attributes(
                common
                + [
                    ("aria-label", design["accessibleName"]),
                    ("readonly", True),
                    ("tabindex", "-1"),
                    ("wrap", "off"),
                    ("spellcheck", "false"),
                ]
            )
            + f">{html.escape(text)}</textarea>"
        )
    if kind == "panel":
        inner = "".join(control_markup(child, disclaimer, []) for child in children)
        return (
            f'<div{attributes(common + [("role", "region"), ("aria-label", design["accessibleName"]), ("hidden", True)])}>'
            f"{inner}</div>"
        )
    raise ValueError(f"unknown kind of control {kind!r} ({name})")


def control_rule(design):
    rule = (
        f'left:{design["left"]}px;top:{design["top"]}px;'
        f'width:{design["width"]}px;height:{design["height"]}px'
    )
    if design["kind"] in ("edit", "list", "memo", "panel"):
        rule += f';background:var(--{design["background"]})'
    if design["kind"] in ("edit", "list"):
        rule += f';font-size:{design["fontPixels"]}px'
    return f'#{design["name"]}{{{rule}}}'


def window_markup(design):
    controls = design["controls"]
    # The window's creation handler moves the panel from its design place over the calculator.
    for control in controls:
        if control["kind"] == "panel":
            control["left"] = 0
    on_window = [c for c in controls if not c["parent"]]
    painted = [c for c in on_window if c["kind"] in ("label", "bevel")]
    # Windowed controls follow in tab order, so the document order is the tab order.
    windowed = sorted(
        (c for c in on_window if c["kind"] not in ("label", "bevel")), key=lambda c: c["tabOrder"]
    )
    children = {}
    for control in controls:
        if control["parent"]:
            children.setdefault(control["parent"], []).append(control)
    for siblings in children.values():
        siblings.sort(key=lambda c: c["tabOrder"])
    markup = "\n".join(
        control_markup(c, design["disclaimer"], children.get(c["name"], []))
        for c in painted + windowed
    )
    rules = "\n".join(control_rule(c) for c in controls)
    top_lines = ",".join(f'#{c["name"]}' for c in controls if c["topLine"])
    rules += f"\n{top_lines}{{border-right:0;border-bottom:0;height:0 !important}}"
    colours = ";".join(f"--{name}:{value}" for name, value in design["colours"].items())
    # The size message takes its colour by name; the window text colour is the stylesheet's.
    message_colours = "".join(
        f"#Form1>.{name}{{color:var(--{name})}}"
        for name in design["colours"]
        if name.startswith("cl")
    )
    window = f'#Form1{{width:{design["width"]}px;height:{design["height"]}px}}'
    return markup, f":root{{{colours}}}\n{window}\n{rules}\n{message_colours}\n"


def cut_font(pyftsubset, font, out, texts):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".txt") as text_file:
        text_file.write("".join(texts))
        text_file.flush()
        subprocess.run(
            [
                pyftsubset,
                font,
                f"--text-file={text_file.name}",
                f"--unicodes={TYPED_RANGES}",
                "--flavor=woff2",
                "--no-hinting",
                "--layout-features=*",
                f"--output-file={out}",
            ],
            check=True,
        )


def render(source, name, **values):
    """A page of the source folder with its placeholders filled: one it names that is not given
    fails the build with that name. The values are escaped as HTML text unless marked up."""
    environment = jinja2.Environment(
        loader=jinja2.FileSystemLoader(source),
        undefined=jinja2.StrictUndefined,
        autoescape=True,
        keep_trailing_newline=True,
    )
    return environment.get_template(name).render(values)


def palette_rules(palette):
    """The calculator's colours as its stylesheet's custom properties, each scheme's its own; paper
    takes the light ones."""

    def properties(scheme):
        return ";".join(f"--{name}:{value}" for name, value in palette[scheme].items())

    return (
        f":root{{{properties('light')}}}\n"
        f"@media screen and (prefers-color-scheme: dark){{:root{{{properties('dark')}}}}}\n"
    )


def calculator_fields(design):
    """The window's fields the calculator names, for its script: the keys of the figures it shows
    and, in the order a screen reader is told them, those it speaks (the table of fields in
    calc/field_set.h, as the design prints it)."""
    figures = [f for f in design["fields"] if f["role"] == "output" and f["key"]]
    spoken = sorted((f for f in figures if f["told"]), key=lambda f: f["told"])
    names = {"figures": [f["key"] for f in figures], "spoken": [f["key"] for f in spoken]}
    # Safe inside <script>: the keys are plain names, and "<" is written out.
    return Markup(json.dumps(names).replace("<", "\\u003c"))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--node", required=True)
    parser.add_argument("--design-tool", required=True, help="print_window_design.js")
    parser.add_argument("--source", required=True, type=Path, help="the web/ folder")
    parser.add_argument("--site", required=True, type=Path)
    parser.add_argument("--font", required=True)
    parser.add_argument("--pyftsubset", required=True)
    parser.add_argument("--icons", nargs="+", required=True, type=Path)
    parser.add_argument("--rsvg-convert", required=True)
    parser.add_argument("--pngquant", required=True)
    parser.add_argument(
        "--font-text",
        nargs="+",
        default=[],
        type=Path,
        help="sources whose characters the page may show",
    )
    args = parser.parse_args()
    site = args.site
    site.mkdir(parents=True, exist_ok=True)

    design = json.loads(
        subprocess.run(
            [args.node, "--no-experimental-fetch", args.design_tool],
            check=True,
            capture_output=True,
            text=True,
        ).stdout
    )
    markup, rules = window_markup(design)
    # A style is part of its page, so the first render waits for no second request.
    base = (args.source / "base.css").read_text(encoding="utf-8")
    style = base + (args.source / "style.css").read_text(encoding="utf-8")
    palette = design["page"]
    calculator_style = (
        base + palette_rules(palette) + (args.source / "calculator.css").read_text(encoding="utf-8")
    )
    # Each page's placeholders but its version.
    pages = {
        "window.html": dict(
            controls=Markup(markup),
            style=Markup(style + rules),
            title=design["title"],
            theme=design["colours"]["btnface"],
        ),
        "index.html": dict(
            style=Markup(calculator_style), colours=palette, fields=calculator_fields(design)
        ),
    }
    unversioned = {
        name: render(args.source, name, version="", **values) for name, values in pages.items()
    }
    # The manifest starts the calculator: its colours.
    manifest = json.loads((args.source / MANIFEST).read_text(encoding="utf-8"))
    manifest.update(
        short_name=design["title"],
        theme_color=palette["light"]["accent"],
        background_color=palette["light"]["page"],
    )
    (site / MANIFEST).write_text(
        json.dumps(manifest, ensure_ascii=False, indent=2) + "\n", encoding="utf-8"
    )
    for name in COPIED_FILES:
        shutil.copyfile(args.source / name, site / name)
    # The module as the calculator fetches it (web/module_loader.js); no date inside, so that
    # an unchanged module packs to the same bytes.
    module = site / "tavrino.wasm"
    (site / "tavrino.wasm.gz").write_bytes(gzip.compress(module.read_bytes(), 9, mtime=0))
    for icon in args.icons:
        shutil.copyfile(icon, site / ("icon" + icon.suffix))
    svg = next(icon for icon in args.icons if icon.suffix == ".svg")
    make_icons.make_icons(
        (args.rsvg_convert, args.pngquant),
        svg.read_text(encoding="utf-8"),
        palette["light"]["accent"],
        site,
    )

    cut_font(
        args.pyftsubset,
        args.font,
        site / FONT_FILE,
        [unversioned["window.html"]]
        + [path.read_text(encoding="utf-8") for path in args.font_text],
    )

    # Each page names its build, a hash of the whole site with that name left out; the worker's
    # cache is named by it too, so any changed file is a new version and a new cache.
    version = site_version(site, unversioned)
    for name, values in pages.items():
        page = render(args.source, name, version=version, **values)
        (site / name).write_text(page, encoding="utf-8")
    write_worker(args.source, site, unversioned, manifest, version)


def site_version(site, pages):
    """A hash of the site's files, the pages as given (without their version)."""
    digest = hashlib.sha256()
    for path in sorted(site.iterdir()):
        if path.name not in pages and path.name != "sw.js":
            digest.update(path.name.encode() + path.read_bytes())
    for name, page in sorted(pages.items()):
        digest.update(name.encode() + page.encode())
    return digest.hexdigest()[:16]


def page_files(page):
    """The files a page names in its head: its scripts, stylesheet links, icons and manifest."""

    class Head(html.parser.HTMLParser):
        def __init__(self):
            super().__init__()
            self.names = []

        def handle_starttag(self, tag, attrs):
            attrs = dict(attrs)
            name = (
                attrs.get("src")
                if tag == "script"
                else attrs.get("href")
                if tag == "link"
                else None
            )
            if name:
                self.names.append(name)

    head = Head()
    head.feed(page)
    return head.names


def write_worker(source, site, pages, manifest, version):
    """sw.js: the worker's script after its version, cache name and the lists of what it keeps."""
    # The calculator as "./" (its address), with what its script loads in its worker, the
    # manifest's icons and the apple-touch icon; the window page with its font, when opened.
    kept = ["./"] + page_files(pages["index.html"]) + [CALCULATOR_WORKER, *MODULE_FILES]
    kept += [icon["src"] for icon in manifest["icons"]]
    kept = list(dict.fromkeys(kept))
    window_kept = ["window.html"] + page_files(pages["window.html"]) + [FONT_FILE]
    window_kept = [name for name in dict.fromkeys(window_kept) if name not in kept]
    for name in kept[1:] + window_kept:
        if not (site / name).is_file():
            raise SystemExit(f"make_site: the site has no {name}, which a page loads")
    worker = (source / "sw.js").read_text(encoding="utf-8")
    header = (
        f"const version = {json.dumps(version)};\n"
        f'const cacheName = "tavrino-" + version;\n'
        f"const files = {json.dumps(kept)};\n"
        f"const windowFiles = {json.dumps(window_kept)};\n"
    )
    (site / "sw.js").write_text(header + worker, encoding="utf-8")


if __name__ == "__main__":
    main()
