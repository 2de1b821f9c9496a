#!/usr/bin/python3
"""maskable-icon.py ICON.svg: prints an SVG of the icon at 80% in the middle of a 512x512 square
of the icon's first fill colour, the safe zone a phone's round or squircle mask leaves whole."""
import re
import sys
import xml.etree.ElementTree as ET

SVG = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVG)
ET.register_namespace("xlink", "http://www.w3.org/1999/xlink")
icon = ET.parse(sys.argv[1]).getroot()
if "viewBox" not in icon.attrib:
    width = re.sub(r"[^0-9.]", "", icon.get("width", "512")) or "512"
    height = re.sub(r"[^0-9.]", "", icon.get("height", "512")) or "512"
    icon.set("viewBox", f"0 0 {width} {height}")
fill = next((e.get("fill") for e in icon.iter() if (e.get("fill") or "").startswith("#")), "#000000")
icon.attrib.update({"x": "51.2", "y": "51.2", "width": "409.6", "height": "409.6"})
square = ET.Element(f"{{{SVG}}}svg", {"width": "512", "height": "512", "viewBox": "0 0 512 512"})
ET.SubElement(square, f"{{{SVG}}}rect", {"width": "512", "height": "512", "fill": fill})
square.append(icon)
sys.stdout.write(ET.tostring(square, encoding="unicode"))
