#!/usr/bin/env python3
"""Writes the demo edition's report templates for the six languages.

    scripts/report-templates.py [SUITE_FILES_FOLDER]

Each language folder WORD/CQVZ/PRINT<lang>/ gets:
  prints.sta    page sections: the field markers of each page record, wrapped
                in the block directives of the printout list
  LEGGE10.Rtf   the RTF mask of every block the sections emit
  INT_REL.RTF   opening document of the technical report
  INT_CM.RTF    opening document of the roll printout

The page sections are the same in every language; the texts live in the
masks. All files are Windows-1252 with CR LF line ends. Run it after
changing a layout or a text and commit its output.
"""

import os
import sys
import unicodedata

MARK = "\x9d"

# ---------------------------------------------------------------- page sections


def text(width):
    return ("$", width, None)


def real(width, decimals):
    return ("R", width, decimals)


def integer(width):
    return ("I", width, None)


def marker(field):
    kind, width, decimals = field
    marker = MARK + kind + str(width) + (":" + str(decimals) if decimals is not None else "")
    columns = width + 1 if kind == "R" else width
    return marker.ljust(max(columns, len(marker)))


def value_lines(fields):
    return ["|" + marker(f) + "|" for f in fields]


def mask_block(name, fields=(), leading=()):
    return ["<MSK(%s)>" % name] + list(leading) + value_lines(fields) + ["<FINEMASK>"]


# A room's name and a covering print whole up to these widths (the report's
# generators fill their records to the same).
ROOM_NAME = 40
COVERING = 30

SECTIONS = [
    # Cover page: project, client, designer, revision, date, prepared by,
    # revision date, revision prepared by (the closing 32-bit 1 is not printed).
    ("PAN_RAD1.PRN", mask_block("COVER", [text(100), text(100), text(100), text(30), text(30),
                                          text(100), text(30), text(100)])),
    # A room: description, number, manifold, areas and powers, temperatures,
    # resistances, screed, panel, pipe. Both room layouts share these fields.
    ("AMBIENTI.PRN", mask_block("ROOM", [text(ROOM_NAME), real(5, 0), text(40), real(7, 1), real(7, 0), real(7, 1),
                                         real(7, 0), real(7, 1), real(7, 0), real(5, 1), real(6, 3),
                                         real(5, 1), real(6, 3), real(5, 0), text(50), text(50)])),
    ("AMBFINE.PRN", mask_block("ROOMEND", [real(5, 1)])),
    ("CIRCXAI.PRN", []),
    ("CIRCXAM.PRN", mask_block("CIRCROW", [text(30), integer(3), real(6, 2), text(8), real(6, 1), real(6, 0),
                                           real(5, 1), real(6, 2), text(8), real(6, 1), real(6, 0), real(5, 1),
                                           real(6, 2), text(8), text(8), text(8), real(5, 1), text(8), text(8),
                                           real(6, 0), real(6, 0), real(6, 0), text(8)])),
    ("CIRCXAF.PRN", []),
    ("ELCOLLET.PRN", mask_block("MANHEAD")),
    ("ELCOLLE1.PRN", mask_block("MANCOLS")),
    ("ELCOLLE.PRN", mask_block("MANROW", [text(40)] + [text(8)] * 8)),
    ("ELCOLDNV.PRN", mask_block("MANROWDN", [text(40)] + [text(8)] * 7)),
    ("ELCOLLE2.PRN", mask_block("MANCONT")),
    ("COLLETOT.PRN", mask_block("MANTOT", [text(40)] + [text(8)] * 8)),
    ("COLTOTDN.PRN", mask_block("MANTOTDN", [text(40)] + [text(8)] * 7)),
    ("ELCOLLE3.PRN", mask_block("INSTTOT", [text(8)] * 6)),
    ("INTERRU.PRN", mask_block("PAGEBRK")),
    ("PANRAD05.PRN", mask_block("SHORTHD")),
    ("PANRAD5.PRN", mask_block("SHORTROW", [text(50), text(ROOM_NAME), text(8), text(8), text(8)])),
    ("PANRAD02.PRN", mask_block("CLISTHD")),
    ("PANRAD2.PRN", mask_block("CLISTROW", [text(5), text(ROOM_NAME), text(COVERING), text(5), text(5), text(5), text(5),
                                            text(5), text(70), text(30), text(3), text(3), text(5), text(8),
                                            text(24)])),
    ("PANRAD03.PRN", mask_block("RUNSHD")),
    ("PANRAD3.PRN", mask_block("RUNSROW", [text(8), text(ROOM_NAME), text(8), text(8), text(8),
                                           text(ROOM_NAME + 10)])),
    ("PANRAD04.PRN", mask_block("CHECKHD")),
    # Two bytes nothing prints, then the room.
    ("PANRAD4.PRN", mask_block("CHECKROW", [text(ROOM_NAME)], leading=[marker(integer(0))])),
    # 21 underscores: read as a 20-character rule that no mask shows.
    ("CMTROT00.PRN", mask_block("ROLLHEAD", leading=[marker(text(20))])),
    ("CMTROT0.PRN", mask_block("ROLL", [integer(3), text(20), real(6, 0), real(6, 0)])),
    ("CMTROT02.PRN", mask_block("ROLLCOLS")),
    ("CMTROT2.PRN", mask_block("ROLLROW", [text(50), integer(3), real(6, 1), text(8), text(6), text(6), text(6)])),
]


def prints_sta():
    lines = ["Lumivara - page templates of the technical report and the roll printout.",
             "Each section holds the markers of its page record, in the record's order.", ""]
    for name, body in SECTIONS:
        lines.append("#" + name)
        lines.extend(body)
    return "\r\n".join(lines) + "\r\n"

# ---------------------------------------------------------------- RTF helpers


SOFT_HYPHEN = "\xad"  # where a long word of a narrow heading may break


def rtf(s):
    """Plain text to RTF: Windows-1252 as \\'hh, anything else as \\uN?."""
    out = []
    for ch in s:
        if ch == SOFT_HYPHEN:
            out.append("\\-")
        elif ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                out.append("\\u%d?" % ord(ch))
    return "".join(out)


BORDER = "\\clbrdrt\\brdrs\\brdrw6\\clbrdrl\\brdrs\\brdrw6\\clbrdrb\\brdrs\\brdrw6\\clbrdrr\\brdrs\\brdrw6"
PAGE_WIDTH = 10204  # A4 less two margins of 15 mm, in twips
# An empty one-point paragraph that starts a new page (a bare \page right
# after a table is not honoured by every word processor).
PAGE_BREAK = "\\pard\\plain\\pagebb\\sb0\\sa0\\f0\\fs2\\par\r\n"


# Advance widths of the bold sans-serif face (per mille of the font size) for
# the printable ASCII characters, measured on the widest common substitute for
# Arial; accented letters count as their base letter, anything else as 1000.
BOLD_WIDTHS = [348, 456, 521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415, 380, 365, 696, 696, 696, 696,
               696, 696, 696, 696, 696, 696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830, 683, 683, 821,
               837, 372, 372, 775, 637, 995, 837, 850, 733, 850, 770, 720, 682, 812, 774, 1103, 771, 724, 725, 457,
               365, 457, 838, 500, 500, 675, 716, 593, 716, 678, 435, 716, 712, 343, 343, 665, 343, 1042, 712, 687,
               716, 716, 493, 595, 478, 712, 652, 924, 645, 652, 582, 712, 365, 712, 838]
OTHER_BOLD_WIDTHS = {"²": 438, "°": 500, "σ": 779, "Δ": 774, "θ": 687}
CELL_PADDING = 80  # twips: \trgaph40 on either side
LAYOUT_FAULTS = []


def text_width(text, size):
    """Width in twips of bold text at `size` half-points, with 5 % to spare
    for the rounding of small type."""
    total = 0
    for ch in text:
        base = unicodedata.normalize("NFD", ch)[0]
        total += BOLD_WIDTHS[ord(base) - 32] if 32 <= ord(base) < 127 else OTHER_BOLD_WIDTHS.get(ch, 1000)
    return total * size * 10 / 1000 * 1.05


def check_words_fit(texts, widths, size, where):
    """A heading may wrap between words or at a soft hyphen, never elsewhere
    inside a word. A width of 0 merges the cell into the one before it (whose
    width covers both)."""
    for text, width in zip(texts, widths):
        for word in text.split():
            pieces = word.split(SOFT_HYPHEN)
            for piece in [p + "-" for p in pieces[:-1]] + pieces[-1:]:
                if width and text_width(piece, size) > width - CELL_PADDING:
                    LAYOUT_FAULTS.append("%s: '%s' needs %d twips, has %d" % (
                        where, piece, text_width(piece, size) + CELL_PADDING, width))


def table_row(cells, widths, header=False, bold=False, size=16, shade=None, keep=False, height=0):
    """One table row; a cell is (content, align) with content already RTF.
    A width of 0 merges the cell into the one before it. A kept row stays on
    the page of the row or paragraph after it; a height (twips) is a least."""
    row = "\\trowd\\trgaph40\\trleft0\\trkeep" + ("\\trhdr" if header else "") + \
        ("\\trrh%d" % height if height else "")
    x = 0
    merged = [w == 0 for w in widths[1:]] + [False]
    for i, w in enumerate(widths):
        x += w
        flags = ""
        if w == 0:
            flags = "\\clmrg"
        elif merged[i]:
            flags = "\\clmgf"
        fill = "\\clcbpat%d" % shade if shade else ("\\clcbpat3" if header else "")
        row += flags + BORDER + fill + "\\clvertalc\\cellx%d" % x
    row += "\r\n"
    for content, align in cells:
        weight = "\\b" if header or bold else "\\b0"
        row += "\\pard\\intbl%s\\%s\\fs%d%s %s\\cell\r\n" % ("\\keepn" if keep else "", align, size, weight, content)
    return row + "\\row\r\n"


def header_row(texts, widths, size=16, where="", keep=False):
    check_words_fit(texts, widths, size, where)
    return table_row([(rtf(s), "qc") for s in texts], widths, header=True, size=size, keep=keep)


def heading(title, level=1, new_page=False):
    size = {1: 30, 2: 24, 3: 20}[level]
    space = {1: "\\sb120\\sa200", 2: "\\sb320\\sa120", 3: "\\sb200\\sa80"}[level]
    page = "\\pagebb" if new_page else ""
    colour = "\\cf2" if level < 3 else ""
    return "\\pard\\plain\\keepn%s%s\\f0\\fs%d\\b%s %s\\par\r\n" % (page, space, size, colour, rtf(title))


def paragraph(content, size=18, after=80):
    return "\\pard\\plain\\sa%d\\f0\\fs%d %s\\par\r\n" % (after, size, content)


def field(n):
    return "|%d|" % n


def label_value_rows(pairs, widths, size=18):
    """Rows of (label, field number) pairs, two pairs to a row, kept with
    what follows (see table_row)."""
    check_words_fit([label for label, _ in pairs], [widths[0]] * len(pairs), size, "room data")
    rows = ""
    for i in range(0, len(pairs), 2):
        cells = []
        for label, n in pairs[i:i + 2]:
            cells += [("{\\b %s}" % rtf(label), "ql"), (field(n), "qr")]
        row_widths = widths if len(cells) == 4 else [widths[0], sum(widths[1:])]
        rows += table_row(cells, row_widths, size=size, keep=True)
    return rows


def spanning_rows(pairs, widths, size=18, align="ql", keep=False):
    check_words_fit([label for label, _ in pairs], [widths[0]] * len(pairs), size, "labels")
    return "".join(table_row([("{\\b %s}" % rtf(label), "ql"), (field(n), align)],
                             [widths[0], sum(widths[1:])], size=size, keep=keep) for label, n in pairs)

# ---------------------------------------------------------------- texts

LANGUAGES = ["ITA", "ENG", "ESP", "FRA", "GER", "POR"]

T = {
    "title": ["RELAZIONE TECNICA", "TECHNICAL REPORT", "MEMORIA TÉCNICA", "NOTE TECHNIQUE",
              "TECHNISCHER BERICHT", "MEMÓRIA DESCRITIVA"],
    "doc_title": ["Relazione tecnica", "Technical report", "Memoria técnica", "Note technique",
                  "Technischer Bericht", "Memória descritiva"],
    "subtitle": ["Impianto di riscaldamento a pavimento radiante", "Radiant floor heating system",
                 "Instalación de calefacción por suelo radiante", "Installation de chauffage par plancher rayonnant",
                 "Fußbodenheizung (Flächenheizung)", "Instalação de aquecimento por piso radiante"],
    "standard": ["Dimensionamento secondo UNI EN 1264-2 e UNI EN 1264-3",
                 "Sizing to EN 1264-2 and EN 1264-3", "Dimensionado según UNE-EN 1264-2 y UNE-EN 1264-3",
                 "Dimensionnement selon NF EN 1264-2 et NF EN 1264-3",
                 "Auslegung nach DIN EN 1264-2 und DIN EN 1264-3",
                 "Dimensionamento segundo NP EN 1264-2 e NP EN 1264-3"],
    "client": ["Committente", "Client", "Cliente", "Maître d'ouvrage", "Bauherr", "Cliente"],
    "designer": ["Progettista", "Designer", "Proyectista", "Concepteur", "Planer", "Projetista"],
    "revision": ["Revisione", "Revision", "Revisión", "Révision", "Revision", "Revisão"],
    "date": ["Data", "Date", "Fecha", "Date", "Datum", "Data"],
    "prepared": ["Realizzato da", "Prepared by", "Realizado por", "Réalisé par", "Erstellt von", "Realizado por"],
    "revdate": ["Data revisione", "Revision date", "Fecha de revisión", "Date de révision", "Revisionsdatum",
                "Data da revisão"],
    "revprepared": ["Revisione realizzata da", "Revision prepared by", "Revisión realizada por",
                    "Révision réalisée par", "Revision erstellt von", "Revisão realizada por"],
    "rooms": ["Ambienti e circuiti", "Rooms and circuits", "Locales y circuitos", "Pièces et circuits",
              "Räume und Heizkreise", "Compartimentos e circuitos"],
    "room": ["Ambiente", "Room", "Local", "Pièce", "Raum", "Comparti\xadmento"],
    "floor_area": ["Superficie ambiente [m²]", "Floor area [m²]", "Superficie del local [m²]",
                   "Surface de la pièce [m²]", "Raumfläche [m²]", "Área do compartimento [m²]"],
    "demand": ["Fabbisogno termico [W]", "Heat load [W]", "Demanda térmica [W]", "Besoin thermique [W]",
               "Heizlast [W]", "Necessidades térmicas [W]"],
    "panel_area": ["Superficie pannel\xadlabile [m²]", "Heated area [m²]", "Superficie radiante [m²]",
                   "Surface chauffante [m²]", "Beleg\xadfläche [m²]", "Área radiante [m²]"],
    "balance": ["Bilancio di potenza [W]", "Power balance [W]", "Balance de potencia [W]",
                "Bilan de puissance [W]", "Leistungsbilanz [W]", "Balanço de potência [W]"],
    "perimeter_area": ["Zona marginale [m²]", "Perimeter zone [m²]", "Zona perimetral [m²]",
                       "Zone périphérique [m²]", "Randzone [m²]", "Zona periférica [m²]"],
    "gain": ["Apporto dai passaggi [W]", "Gain from supply runs [W]", "Aporte de los pasos [W]",
             "Apport des passages [W]", "Gewinn aus Durchgängen [W]", "Ganho das passagens [W]"],
    "room_temp": ["Temperatura ambiente [°C]", "Room temperature [°C]", "Temperatura ambiente [°C]",
                  "Température ambiante [°C]", "Raumtemperatur [°C]", "Temperatura ambiente [°C]"],
    "temp_below": ["Temperatura locale sottostante [°C]", "Temperature below [°C]",
                   "Temperatura del local inferior [°C]", "Température du local inférieur [°C]",
                   "Temperatur darunter [°C]", "Temperatura do espaço inferior [°C]"],
    "covering_res": ["Resistenza pavimento [m²K/W]", "Floor covering resistance [m²K/W]",
                     "Resistencia del revestimiento [m²K/W]", "Résistance du revêtement [m²K/W]",
                     "Wärmeleitwiderstand Belag [m²K/W]", "Resistência do revestimento [m²K/W]"],
    "slab_res": ["Resistenza solaio sottostante [m²K/W]", "Resistance of the slab below [m²K/W]",
                 "Resistencia del forjado inferior [m²K/W]", "Résistance de la dalle inférieure [m²K/W]",
                 "Wärmedurchlasswiderstand Decke [m²K/W]", "Resistência da laje inferior [m²K/W]"],
    "screed": ["Massetto sopra il tubo [mm]", "Screed above the pipe [mm]", "Mortero sobre el tubo [mm]",
               "Chape au-dessus du tube [mm]", "Estrich über dem Rohr [mm]", "Betonilha sobre o tubo [mm]"],
    "manifold": ["Collet\xadtore", "Mani\xadfold", "Colec\xadtor", "Collec\xadteur", "Vertei\xadler", "Cole\xadtor"],
    "panel": ["Pannello", "Panel", "Panel", "Panneau", "Systemplatte", "Painel"],
    "pipe": ["Tubo", "Pipe", "Tubo", "Tube", "Rohr", "Tubo"],
    "supply_temp": ["Temperatura di mandata dell'acqua", "Supply water temperature",
                    "Temperatura de impulsión del agua", "Température de départ de l'eau",
                    "Vorlauftemperatur", "Temperatura de ida da água"],
    "no": ["N.", "No.", "N.º", "N°", "Nr.", "N.º"],
    "area": ["Sup.", "Area", "Sup.", "Surf.", "Fläche", "Área"],
    "occupied": ["Zona soggiornale", "Occupied zone", "Zona de permanencia", "Zone de séjour",
                 "Aufenthaltszone", "Zona de permanência"],
    "perimeter": ["Zona marginale", "Perimeter zone", "Zona perimetral", "Zone périphérique", "Randzone",
                  "Zona periférica"],
    "spacing": ["Passo", "Spacing", "Paso", "Pas", "Ab\xadstand", "Espaça\xadmento"],
    "total_short": ["totale", "total", "total", "totale", "ges.", "total"],
    "per_short": ["marg.", "perim.", "perim.", "pé\xadriph.", "RZ", "perif."],
    "occ_short": ["sogg.", "occup.", "perm.", "séjour", "AZ", "perm."],
    "lengths": ["Lunghezze [m]", "Lengths [m]", "Longitudes [m]", "Longueurs [m]", "Längen [m]",
                "Comprimentos [m]"],
    "circuit_len": ["circuito", "circuit", "circuito", "circuit", "Kreis", "circuito"],
    "supply_len": ["adduz.", "conn.", "conex.", "racc.", "Anbind.", "ligação"],
    "flow": ["Portata", "Flow", "Caudal", "Débit", "Durchfl.", "Caudal"],
    "power": ["Poten\xadza", "Output", "Poten\xadcia", "Puis\xadsance", "Leis\xadtung", "Potên\xadcia"],
    "valve": ["Valvola", "Valve", "Válvula", "Vanne", "Ventil", "Válvula"],
    "setting": ["taratura", "setting", "pre\xadajuste", "réglage", "Vor\xadeinst.", "regul."],
    "manifolds": ["Collettori", "Manifolds", "Colectores", "Collecteurs", "Verteiler", "Coletores"],
    "circuits": ["Circuiti", "Circuits", "Circuitos", "Circuits", "Heizkreise", "Circuitos"],
    "power_up": ["Potenza verso l'alto [W]", "Upward output [W]", "Potencia hacia arriba [W]",
                 "Puissance vers le haut [W]", "Leistung nach oben [W]", "Potência para cima [W]"],
    "power_down": ["Potenza verso il basso [W]", "Downward output [W]", "Potencia hacia abajo [W]",
                   "Puissance vers le bas [W]", "Leistung nach unten [W]", "Potência para baixo [W]"],
    "power_total": ["Potenza totale [W]", "Total output [W]", "Potencia total [W]", "Puissance totale [W]",
                    "Gesamt\xadleistung [W]", "Potência total [W]"],
    "supply_temp_short": ["T mandata [°C]", "Supply temp. [°C]", "T impulsión [°C]", "T départ [°C]",
                          "Vorlauf [°C]", "T ida [°C]"],
    "pressure": ["Perdita di carico [daPa]", "Pressure drop [daPa]", "Pérdida de carga [daPa]",
                 "Perte de charge [daPa]", "Druckverlust [daPa]", "Perda de carga [daPa]"],
    "continued": ["(segue)", "(continued)", "(continúa)", "(suite)", "(Fortsetzung)", "(continua)"],
    "totals": ["Totali dell'impianto", "Installation totals", "Totales de la instalación",
               "Totaux de l'installation", "Summen der Anlage", "Totais da instalação"],
    "tot_power": ["Potenza totale dei collettori [W]", "Total output of the manifolds [W]",
                  "Potencia total de los colectores [W]", "Puissance totale des collecteurs [W]",
                  "Gesamtleistung der Verteiler [W]", "Potência total dos coletores [W]"],
    "tot_short": ["Potenza mancante negli ambienti in difetto [W]", "Shortfall of rooms short of output [W]",
                  "Potencia que falta en los locales con déficit [W]",
                  "Puissance manquante des pièces en déficit [W]",
                  "Fehlende Leistung unterversorgter Räume [W]",
                  "Potência em falta nos compartimentos em défice [W]"],
    "tot_net": ["Potenza al netto della mancanza [W]", "Output less the shortfall [W]",
                "Potencia descontado el déficit [W]", "Puissance déduction faite du déficit [W]",
                "Leistung abzüglich Fehlbetrag [W]", "Potência descontado o défice [W]"],
    "tot_area": ["Superficie totale degli ambienti [m²]", "Total floor area of the rooms [m²]",
                 "Superficie total de los locales [m²]", "Surface totale des pièces [m²]",
                 "Gesamtfläche der Räume [m²]", "Área total dos compartimentos [m²]"],
    "tot_length": ["Lunghezza totale dei circuiti [m]", "Total length of the circuits [m]",
                   "Longitud total de los circuitos [m]", "Longueur totale des circuits [m]",
                   "Gesamtlänge der Heizkreise [m]", "Comprimento total dos circuitos [m]"],
    "tot_water": ["Contenuto d'acqua dei circuiti [l]", "Water content of the circuits [l]",
                  "Contenido de agua de los circuitos [l]", "Contenance en eau des circuits [l]",
                  "Wasserinhalt der Heizkreise [l]", "Conteúdo de água dos circuitos [l]"],
    "short_rooms": ["Ambienti in difetto di potenza", "Rooms short of output", "Locales con déficit de potencia",
                    "Pièces en déficit de puissance", "Unterversorgte Räume",
                    "Compartimentos em défice de potência"],
    "short_note": ["Sono elencati gli ambienti la cui potenza resa è inferiore al fabbisogno di almeno il 3 %.",
                   "Listed are the rooms whose output falls short of their heat load by 3 % or more.",
                   "Se indican los locales cuya potencia cedida es inferior a la demanda térmica en un 3 % o más.",
                   "Sont indiquées les pièces dont la puissance émise est inférieure au besoin d'au moins 3 %.",
                   "Aufgeführt sind die Räume, deren Wärmeabgabe die Heizlast um 3 % oder mehr unterschreitet.",
                   "Indicam-se os compartimentos cuja potência emitida fica 3 % ou mais abaixo das necessidades térmicas."],
    "description": ["Descrizione", "Description", "Descripción", "Description", "Bezeichnung", "Descrição"],
    "deviation": ["Scarto [%]", "Deviation [%]", "Desviación [%]", "Écart [%]", "Abweichung [%]", "Desvio [%]"],
    "circuit_list": ["Circuiti e passaggi", "Circuits and supply runs", "Circuitos y pasos",
                     "Circuits et passages", "Heizkreise und Durchgänge", "Circuitos e passagens"],
    "covering": ["Pavimento", "Floor covering", "Pavimento", "Revêtement", "Bodenbelag", "Pavimento"],
    "runs_through": ["Passaggi negli ambienti", "Runs through rooms", "Pasos por locales",
                     "Passages dans les pièces", "Durch Räume", "Passagens por comparti\xadmentos"],
    "run_length": ["Lungh. [m]", "Length [m]", "Long. [m]", "Long. [m]", "Länge [m]", "Compr. [m]"],
    "runs": ["Passaggi di tubazioni in altri ambienti", "Supply runs through other rooms",
             "Pasos de tuberías por otros locales", "Passages de tubes dans d'autres pièces",
             "Durchgänge durch andere Räume", "Passagens de tubos por outros compartimentos"],
    "room_crossed": ["Ambiente attraversato", "Room crossed", "Local atravesado", "Pièce traversée",
                     "Durchquerter Raum", "Compartimento atravessado"],
    "note": ["Nota", "Note", "Nota", "Note", "Hinweis", "Nota"],
    "pipes_len": ["Tubi [m]", "Pipes [m]", "Tubos [m]", "Tubes [m]", "Rohre [m]", "Tubos [m]"],
    "circuit": ["Circuito", "Circuit", "Circuito", "Circuit", "Heizkreis", "Circuito"],
    "of_room": ["dell'ambiente", "of room", "del local", "de la pièce", "des Raums", "do compartimento"],
    "check": ["Lista di controllo dell'installazione", "Installation check list",
              "Lista de control de la instalación", "Liste de contrôle de l'installation",
              "Prüfliste der Installation", "Lista de verificação da instalação"],
    "check_note": ["Una riga per circuito: spuntare ogni operazione eseguita.",
                   "One line per circuit: tick each step when it is done.",
                   "Una línea por circuito: marque cada operación realizada.",
                   "Une ligne par circuit : cocher chaque opération effectuée.",
                   "Eine Zeile je Heizkreis: jeden erledigten Schritt abhaken.",
                   "Uma linha por circuito: assinale cada operação efetuada."],
    "laid": ["Posato", "Laid", "Instalado", "Posé", "Verlegt", "Instalado"],
    "pressure_test": ["Prova di tenuta", "Pressure test", "Prueba de presión", "Essai de pression",
                      "Druckprobe", "Ensaio de pressão"],
    "flushed": ["Lavato e riempito", "Flushed and filled", "Lavado y llenado", "Rincé et rempli",
                "Gespült und gefüllt", "Lavado e cheio"],
    "valve_set": ["Valvola tarata", "Valve set", "Válvula ajustada", "Vanne réglée", "Ventil eingestellt",
                  "Válvula regulada"],
    "rolls": ["Assegnazione dei circuiti ai rotoli", "Assignment of circuits to pipe rolls",
              "Asignación de circuitos a rollos", "Affectation des circuits aux couronnes",
              "Zuordnung der Heizkreise zu Rohrrollen", "Atribuição dos circuitos aos rolos"],
    "roll": ["Rotolo", "Roll", "Rollo", "Couronne", "Rolle", "Rolo"],
    "roll_length": ["lunghezza", "length", "longitud", "longueur", "Länge", "comprimento"],
    "offcut": ["sfrido", "offcut", "recorte", "chute", "Verschnitt", "sobra"],
    "length_m": ["Lunghezza [m]", "Length [m]", "Longitud [m]", "Longueur [m]", "Länge [m]",
                 "Comprimento [m]"],
    "start_mark": ["Marca inizio", "Start mark", "Marca inicio", "Repère début", "Marke Anfang",
                   "Marca início"],
    "end_mark": ["Marca fine", "End mark", "Marca final", "Repère fin", "Marke Ende", "Marca fim"],
    "page": ["Pagina", "Page", "Página", "Page", "Seite", "Página"],
    "roll_title": ["Stampa dei rotoli", "Roll printout", "Impresión de rollos", "Impression des couronnes",
                   "Rollenausdruck", "Impressão dos rolos"],
}

# ---------------------------------------------------------------- masks


def masks(t):
    m = {}
    m["COVER"] = (
        "\\pard\\plain\\qc\\sb2200\\sa120\\f0\\fs44\\b\\cf2 %s\\par\r\n" % rtf(t["title"])
        + "\\pard\\plain\\qc\\sa80\\f0\\fs28 %s\\par\r\n" % rtf(t["subtitle"])
        + "\\pard\\plain\\qc\\sa1000\\f0\\fs20\\i %s\\par\r\n" % rtf(t["standard"])
        + "\\pard\\plain\\qc\\sa1000\\brdrb\\brdrs\\brdrw12\\brsp120\\f0\\fs36\\b |1|\\par\r\n"
        + spanning_rows([(t["client"], 2), (t["designer"], 3), (t["revision"], 4), (t["date"], 5),
                         (t["prepared"], 6), (t["revdate"], 7), (t["revprepared"], 8)], [3000, 7204], size=20)
        + heading(t["rooms"], 1, new_page=True))
    # A room's block (heading, data, supply temperature, circuit table) stays
    # on one page: every paragraph and row of it keeps with the next, and an
    # empty one-point paragraph that keeps with nothing ends the block before
    # the next room begins.
    m["ROOM"] = (
        "\\pard\\plain\\sb0\\sa0\\f0\\fs2\\par\r\n"
        "\\pard\\plain\\keepn\\sb360\\sa120\\brdrb\\brdrs\\brdrw6\\f0\\fs24\\b\\cf2 %s |2| - |1|\\par\r\n"
        % rtf(t["room"])
        + label_value_rows([(t["floor_area"], 4), (t["demand"], 5), (t["panel_area"], 6), (t["balance"], 7),
                            (t["perimeter_area"], 8), (t["gain"], 9), (t["room_temp"], 10),
                            (t["temp_below"], 12), (t["covering_res"], 11), (t["slab_res"], 13),
                            (t["screed"], 14)], [3702, 1400, 3702, 1400])
        + spanning_rows([(t["manifold"], 3), (t["panel"], 15), (t["pipe"], 16)], [3702, 6502], keep=True))
    widths = [360, 600, 560] + [660, 580, 480, 540] * 2 + [620, 640, 380, 560, 660, 580, 0]
    widths[-1] = PAGE_WIDTH - sum(widths[:-1])
    top = [t["no"], t["manifold"], t["area"], t["occupied"], "", "", "", t["perimeter"], "", "", "", t["lengths"], "",
           "σ", "Δp", t["flow"], t["power"], t["valve"]]
    top_widths = widths[:3] + [sum(widths[3:7]), 0, 0, 0, sum(widths[7:11]), 0, 0, 0,
                               sum(widths[11:13]), 0] + widths[13:]
    units = ["", "", "[m²]", t["spacing"] + " [mm]", "q [W/m²]", "θF [°C]", "A [m²]",
             t["spacing"] + " [mm]", "q [W/m²]", "θF [°C]", "A [m²]", t["circuit_len"],
             t["supply_len"], "[K]", "[daPa]", "[kg/h]", "[W]", t["setting"]]
    m["ROOMEND"] = (
        "\\pard\\plain\\sb80\\sa120\\keepn\\f0\\fs18 {\\b %s:} |1| \\'b0C\\par\r\n" % rtf(t["supply_temp"])
        + header_row(top, top_widths, size=12, where="circuit table", keep=True)
        + header_row(units, widths, size=12, where="circuit table units", keep=True))
    order = [(2, "qc"), (1, "ql"), (3, "qr"), (4, "qc"), (5, "qr"), (7, "qr"), (8, "qr"), (9, "qc"), (10, "qr"),
             (12, "qr"), (13, "qr"), (14, "qr"), (16, "qr"), (17, "qr"), (18, "qr"), (19, "qr"), (22, "qr"),
             (23, "qc")]
    m["CIRCROW"] = table_row([(field(n), a) for n, a in order], widths, size=14, keep=True)

    man_widths = [1200, 1120, 1020, 1000, 1100, 1240, 1100, 1100, 1324]
    m["MANHEAD"] = heading(t["manifolds"], 1, new_page=True)
    m["MANCOLS"] = header_row([t["manifold"], t["panel_area"], t["circuits"], t["supply_temp_short"],
                               t["flow"] + " [kg/h]", t["pressure"], t["power_up"], t["power_down"], t["power_total"]],
                              man_widths, size=15, where="manifold table")
    m["MANROW"] = table_row([(field(1), "ql")] + [(field(n), "qr") for n in range(2, 10)], man_widths, size=16)
    m["MANROWDN"] = table_row([(field(1), "ql"), ("", "qr")] + [(field(n), "qr") for n in range(2, 9)],
                              man_widths, size=16)
    m["MANTOT"] = table_row([(field(n), "ql" if n == 1 else "qr") for n in range(1, 10)], man_widths,
                            bold=True, size=16, shade=4)
    m["MANTOTDN"] = table_row([(field(1), "ql"), ("", "qr")] + [(field(n), "qr") for n in range(2, 9)],
                              man_widths, bold=True, size=16, shade=4)
    m["MANCONT"] = paragraph("\\i " + rtf(t["continued"]), size=16) + PAGE_BREAK
    m["INSTTOT"] = (heading(t["totals"], 2)
                    + spanning_rows([(t["tot_power"], 1), (t["tot_short"], 2), (t["tot_net"], 3),
                                     (t["tot_area"], 4), (t["tot_length"], 5), (t["tot_water"], 6)],
                                    [7204, 3000], align="qr"))
    m["PAGEBRK"] = PAGE_BREAK

    short_widths = [1560, 3644, 1700, 1700, 1600]
    m["SHORTHD"] = (heading(t["short_rooms"], 1) + paragraph(rtf(t["short_note"]), after=160)
                    + header_row([t["room"], t["description"], t["demand"], t["balance"], t["deviation"]],
                                 short_widths, where="short rooms"))
    m["SHORTROW"] = table_row([(field(1), "qc"), (field(2), "ql")] + [(field(n), "qr") for n in (3, 4, 5)],
                              short_widths)

    list_widths = [360, 1120, 1080, 560, 560, 560, 560, 560, 1060, 600, 640, 620, 660, 680, 0]
    list_widths[-1] = PAGE_WIDTH - sum(list_widths[:-1])
    top_cells = [t["no"], t["room"], t["covering"], t["area"] + " [m²]", "", "", t["spacing"] + " [mm]", "",
                 t["runs_through"], t["run_length"], t["lengths"], "", t["flow"], t["valve"], t["manifold"]]
    top_widths = list_widths[:3] + [sum(list_widths[3:6]), 0, 0, sum(list_widths[6:8]), 0] + list_widths[8:10] \
        + [sum(list_widths[10:12]), 0] + list_widths[12:]
    sub_cells = ["", "", "", t["total_short"], t["per_short"], t["occ_short"], t["per_short"], t["occ_short"], "",
                 "", t["supply_len"], t["circuit_len"], "[kg/h]", t["setting"], ""]
    m["CLISTHD"] = (heading(t["circuit_list"], 1)
                    + header_row(top_cells, top_widths, size=12, where="circuit list")
                    + header_row(sub_cells, list_widths, size=12, where="circuit list units"))
    aligns = ["qc", "ql", "ql", "qr", "qr", "qr", "qc", "qc", "ql", "qr", "qr", "qr", "qr", "qc", "ql"]
    m["CLISTROW"] = table_row([(field(i + 1), a) for i, a in enumerate(aligns)], list_widths, size=14)

    runs_widths = [1560, 2844, 1000, 1300, 1200, 2300]
    m["RUNSHD"] = (heading(t["runs"], 1)
                   + header_row([t["room"], t["room_crossed"], t["note"], t["pipes_len"], t["circuit"], t["of_room"]],
                                runs_widths, where="supply runs"))
    m["RUNSROW"] = table_row([(field(1), "qc"), (field(2), "ql"), (field(3), "qc"), (field(4), "qr"),
                              (field(5), "qc"), (field(6), "ql")], runs_widths)

    check_widths = [3404, 1200, 1400, 1400, 1300, 1500]
    m["CHECKHD"] = (heading(t["check"], 1) + paragraph(rtf(t["check_note"]), after=160)
                    + header_row([t["room"], t["laid"], t["pressure_test"], t["flushed"], t["valve_set"], t["note"]],
                                 check_widths, where="check list"))
    box = rtf("☐")
    # Rows tall enough to tick by hand on the building site.
    m["CHECKROW"] = table_row([(field(1), "ql")] + [(box, "qc")] * 4 + [("", "ql")], check_widths, size=18,
                              height=340)

    roll_widths = [3520, 1000, 1380, 1200, 1000, 1000, 1104]
    m["ROLLHEAD"] = heading(t["rolls"], 1, new_page=True)
    m["ROLL"] = ("\\pard\\plain\\keepn\\sb240\\sa100\\f0\\fs20\\b\\cf2 %s |1| - %s |2| - %s |3| m - %s |4| m\\par\r\n"
                 % (rtf(t["roll"]), rtf(t["pipe"]), rtf(t["roll_length"]), rtf(t["offcut"])))
    m["ROLLCOLS"] = header_row([t["room"], t["circuit"], t["length_m"], t["valve"], t["start_mark"], t["end_mark"],
                                t["laid"]], roll_widths, where="roll table")
    m["ROLLROW"] = table_row([(field(1), "ql"), (field(2), "qc"), (field(3), "qr"), (field(4), "qc"),
                              ("", "qc"), ("", "qc"), (box, "qc")], roll_widths, height=340)
    return m


def mask_document(t):
    out = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}",
           "{\\pard\\b Lumivara - RTF masks of the report blocks.\\par}"]
    for name, body in masks(t).items():
        for forbidden in "<>&$":
            assert forbidden not in body, (name, forbidden)
        out.append("<MSK(%s)>%s<FINEMASK>" % (name, body))
    out.append("}")
    return "\r\n".join(out) + "\r\n"


def opening_document(t, title):
    """Leaves two groups open: the conversion closes them."""
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1024"
            "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset0 Segoe UI Symbol;}}\r\n"
            "{\\colortbl;\\red0\\green0\\blue0;\\red31\\green56\\blue100;\\red221\\green231\\blue242;"
            "\\red235\\green235\\blue235;}\r\n"
            "{\\info{\\title %s}}\r\n"
            "\\paperw11906\\paperh16838\\margl851\\margr851\\margt1134\\margb1134\\deftab709\r\n"
            "\\sectd\\footery567{\\footer\\pard\\plain\\qc\\f0\\fs16 %s - %s {\\field{\\*\\fldinst PAGE}"
            "{\\fldrslt 1}}\\par}\r\n"
            "{\\f0\\fs18\r\n" % (rtf(title), rtf(title), rtf(t["page"])))


def write(path, content):
    with open(path, "wb") as f:
        f.write(content.encode("cp1252"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "suite", "files")
    for index, language in enumerate(LANGUAGES):
        t = {key: texts[index] for key, texts in T.items()}
        folder = os.path.join(root, "WORD", "CQVZ", "PRINT" + language)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "prints.sta"), "wb") as f:
            f.write(prints_sta().encode("latin-1"))
        write(os.path.join(folder, "LEGGE10.Rtf"), mask_document(t))
        write(os.path.join(folder, "INT_REL.RTF"), opening_document(t, t["doc_title"]))
        write(os.path.join(folder, "INT_CM.RTF"), opening_document(t, t["roll_title"]))
    if LAYOUT_FAULTS:
        raise SystemExit("\n".join(sorted(set(LAYOUT_FAULTS))))


if __name__ == "__main__":
    main()
