#!/usr/bin/env python3
"""Writes the demo edition's bill of quantities templates for the six languages.

    scripts/bill-templates.py [SUITE_FILES_FOLDER]

Writes prototypes/TepidoraBillCQVZ_<lang>.rtf (ita, eng, esp, fra, ger, por):
the letterhead, the project heading, the articles grouped by level with their
pictures (one picture per article, or one per picture group), long or short
descriptions, prices and subtotals per level when prices are shown, the totals
with VAT when chosen, the pipe rolls with their circuits, and the chosen
technical sheets as pages. The tags are those of docs/rtf-merge-tags.md. The
files are Windows-1252 RTF; run the script after changing a layout or a text
and commit its output.
"""

import os
import sys

TEXTS = {
    "ita": dict(title="Computo metrico", project="Progetto", client="Committente", director="Direttore dei lavori",
                designer="Progettista", revision="Revisione", date="Data", area="Superficie riscaldata",
                system="Sistema", code="Codice", description="Descrizione", unit="U.m.", quantity="Quantità",
                price="Prezzo unitario", amount="Importo", group="Gruppo", subtotal="Totale", net="Totale netto",
                vat="I.V.A.", gross="Totale con I.V.A.", totals="Riepilogo", rolls="Rotoli di tubo",
                roll="Rotolo", pipe="Tubo", length="Lunghezza", offcut="Sfrido", room="Ambiente",
                circuit="Circuito", valve="Regolazione", attachment="Allegato tecnico", prepared="Redatto da",
                articles="articoli", square="m²", page="Pagina", noprices="Prezzi non indicati",
                offer="Offerta", number="N.", customer="Cliente", offer_date="Data dell'offerta", valid="Validità", days="giorni", until="fino al", payment="Condizioni di pagamento", notes="Note", discount="Sconto", transport="Trasporto", taxable="Imponibile", phone="Tel.", email="E-mail", vatno="P. IVA"),
    "eng": dict(title="Bill of quantities", project="Project", client="Client", director="Site supervisor",
                designer="Designer", revision="Revision", date="Date", area="Heated area", system="System",
                code="Code", description="Description", unit="Unit", quantity="Quantity", price="Unit price",
                amount="Amount", group="Group", subtotal="Subtotal", net="Net total", vat="VAT",
                gross="Total with VAT", totals="Summary", rolls="Pipe rolls", roll="Roll", pipe="Pipe",
                length="Length", offcut="Offcut", room="Room", circuit="Circuit", valve="Valve setting",
                attachment="Technical sheet", prepared="Prepared by", articles="articles", square="m²",
                page="Page", noprices="Prices not shown",
                offer="Offer", number="No.", customer="Customer", offer_date="Offer date", valid="Valid for", days="days", until="until", payment="Payment terms", notes="Notes", discount="Discount", transport="Transport", taxable="Taxable amount", phone="Phone", email="E-mail", vatno="VAT No."),
    "esp": dict(title="Presupuesto de materiales", project="Proyecto", client="Cliente", director="Director de obra",
                designer="Proyectista", revision="Revisión", date="Fecha", area="Superficie radiante",
                system="Sistema", code="Código", description="Descripción", unit="Ud.", quantity="Cantidad",
                price="Precio unitario", amount="Importe", group="Grupo", subtotal="Subtotal", net="Total neto",
                vat="IVA", gross="Total con IVA", totals="Resumen", rolls="Rollos de tubo", roll="Rollo",
                pipe="Tubo", length="Longitud", offcut="Sobrante", room="Local", circuit="Circuito",
                valve="Regulación", attachment="Ficha técnica", prepared="Elaborado por", articles="artículos",
                square="m²", page="Página", noprices="Precios no indicados",
                offer="Oferta", number="N.º", customer="Cliente", offer_date="Fecha de la oferta", valid="Validez", days="días", until="hasta el", payment="Condiciones de pago", notes="Notas", discount="Descuento", transport="Transporte", taxable="Base imponible", phone="Tel.", email="Correo", vatno="NIF"),
    "fra": dict(title="Devis quantitatif", project="Projet", client="Maître d'ouvrage", director="Directeur des travaux",
                designer="Concepteur", revision="Révision", date="Date", area="Surface chauffante", system="Système",
                code="Code", description="Description", unit="Unité", quantity="Quantité", price="Prix unitaire",
                amount="Montant", group="Groupe", subtotal="Sous-total", net="Total HT", vat="TVA",
                gross="Total TTC", totals="Récapitulatif", rolls="Couronnes de tube", roll="Couronne",
                pipe="Tube", length="Longueur", offcut="Chute", room="Pièce", circuit="Circuit",
                valve="Réglage", attachment="Fiche technique", prepared="Établi par", articles="articles",
                square="m²", page="Page", noprices="Prix non indiqués",
                offer="Offre", number="N°", customer="Client", offer_date="Date de l'offre", valid="Validité", days="jours", until="jusqu'au", payment="Conditions de paiement", notes="Remarques", discount="Remise", transport="Transport", taxable="Montant HT", phone="Tél.", email="Courriel", vatno="N° TVA"),
    "ger": dict(title="Leistungsverzeichnis", project="Projekt", client="Bauherr", director="Bauleiter",
                designer="Planer", revision="Revision", date="Datum", area="Belegfläche", system="System",
                code="Artikel", description="Beschreibung", unit="Einheit", quantity="Menge",
                price="Einzelpreis", amount="Betrag", group="Gruppe", subtotal="Zwischensumme",
                net="Summe netto", vat="MwSt.", gross="Summe brutto", totals="Zusammenfassung",
                rolls="Rohrrollen", roll="Rolle", pipe="Rohr", length="Länge", offcut="Verschnitt",
                room="Raum", circuit="Heizkreis", valve="Voreinstellung", attachment="Technisches Datenblatt",
                prepared="Erstellt von", articles="Artikel", square="m²", page="Seite",
                noprices="Preise nicht angegeben",
                offer="Angebot", number="Nr.", customer="Kunde", offer_date="Angebotsdatum", valid="Gültigkeit", days="Tage", until="bis", payment="Zahlungsbedingungen", notes="Anmerkungen", discount="Rabatt", transport="Transport", taxable="Nettobetrag", phone="Tel.", email="E-Mail", vatno="USt-IdNr."),
    "por": dict(title="Mapa de quantidades", project="Projeto", client="Cliente", director="Diretor de obra",
                designer="Projetista", revision="Revisão", date="Data", area="Área radiante", system="Sistema",
                code="Código", description="Descrição", unit="Un.", quantity="Qtd.",
                price="Preço unitário", amount="Valor", group="Grupo", subtotal="Subtotal",
                net="Total líquido", vat="IVA", gross="Total com IVA", totals="Resumo", rolls="Rolos de tubo",
                roll="Rolo", pipe="Tubo", length="Comprimento", offcut="Sobra", room="Divisão",
                circuit="Circuito", valve="Regulação", attachment="Ficha técnica", prepared="Elaborado por",
                articles="artigos", square="m²", page="Página", noprices="Preços não indicados",
                offer="Proposta", number="N.º", customer="Cliente", offer_date="Data da proposta", valid="Validade", days="dias", until="até", payment="Condições de pagamento", notes="Notas", discount="Desconto", transport="Transporte", taxable="Base tributável", phone="Tel.", email="E-mail", vatno="NIF"),
}

# Page: A4, 18 mm margins; widths in twips.
PAGE_WIDTH = 11906 - 2 * 1020
BLUE = 2
PALE = 3


def rtf_text(text):
    """A literal text as RTF (Windows-1252 escapes)."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    return "".join(out)


def row(cells, widths, bold=False, shade=False, border=True, right=(), keep_with_next=False, header=False):
    """One table row: cells are RTF already (tags included). A row never
    breaks across pages; a header row repeats at the top of every page the
    table runs onto."""
    parts = ["\\trowd\\trgaph70\\trleft0\\trkeep" + ("\\trhdr" if header else "")
             + ("\\trkeepfollow" if keep_with_next else "")]
    edge = 0
    for width in widths:
        edge += width
        if shade:
            parts.append("\\clcbpat%d" % PALE)
        if border:
            parts.append("\\clbrdrb\\brdrs\\brdrw5\\brdrcf%d" % PALE)
        parts.append("\\clvertalc\\cellx%d" % edge)
    parts.append("\n")
    for index, cell in enumerate(cells):
        align = "\\qr" if index in right else "\\ql"
        weight = "\\b" if bold else "\\b0"
        keep = "\\keepn" if keep_with_next else ""
        parts.append("\\pard\\intbl%s%s\\sb40\\sa40{%s %s}\\cell\n" % (align, keep, weight, cell))
    parts.append("\\row\n")
    return "".join(parts)


def heading(text, size=28, before=240, new_page=False):
    # A page break before the paragraph: a lone \page after a table is lost by some readers.
    return "\\pard\\keepn%s\\sb%d\\sa120{\\b\\fs%d\\cf%d %s}\\par\n" % (
        "\\pagebb" if new_page else "", before, size, BLUE, text)


def template(t):
    T = {key: rtf_text(value) for key, value in t.items()}
    out = []
    out.append("{\\rtf1\\ansi\\ansicpg1252\\deff0\n")
    out.append("{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}}\n")
    out.append("{\\colortbl;\\red0\\green0\\blue0;\\red31\\green78\\blue121;\\red222\\green231\\blue242;}\n")
    out.append("\\paperw11906\\paperh16838\\margl1020\\margr1020\\margt1300\\margb1000\\headery400\\footery500\n")
    out.append("\\f0\\fs19\n")
    # The firm's letterhead on every page: its logo (the edition's picture
    # without one) beside its name, address and contacts; page numbers at the foot.
    logo = ("[[if TabDitta.Logo]][[jpegex(TabDitta.Logo, TabDitta.LogoW, TabDitta.LogoH)]]"
            "[[else]][[jpeg(\"intestazione.jpg\")]][[endif]]")
    firm = ("{\\b\\fs24\\cf%d [[TabDitta.Nome]]}"
            "[[if TabDitta.Indirizzo]]\\line {\\fs16 [[TabDitta.Indirizzo]]}[[endif]]"
            "[[if TabDitta.Telefono]]\\line {\\fs16 %s [[TabDitta.Telefono]]}[[endif]]"
            "[[if TabDitta.Email]]\\line {\\fs16 %s [[TabDitta.Email]]}[[endif]]"
            "[[if TabDitta.PartitaIVA]]\\line {\\fs16 %s [[TabDitta.PartitaIVA]]}[[endif]]"
            % (BLUE, T["phone"], T["email"], T["vatno"]))
    out.append("{\\header\\f0\\fs19 " + row([logo, firm], [3300, PAGE_WIDTH - 3300], right=(1,), border=False)
               + "\\pard\\sa120\\brdrb\\brdrs\\brdrw10\\brdrcf%d\\par}\n" % BLUE)
    out.append("{\\footer\\pard\\qc{\\fs16 %s {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}\\par}\n" % T["page"])

    # ------------------------------------------------------------- heading
    out.append("\\pard\\qc\\sb120\\sa240{\\b\\fs40\\cf%d %s}\\par\n" % (BLUE, T["title"]))
    # The customer on the left, the offer on the right; rows without a value are left out.
    customer = ("{\\fs16\\cf%d %s}\\line {\\b [[TabOfferta.Cliente]]}"
                "[[if TabOfferta.Indirizzo]]\\line [[TabOfferta.Indirizzo]][[endif]]" % (BLUE, T["customer"]))
    offer = ("{\\b\\cf%d %s[[if TabOfferta.Numero]] %s [[TabOfferta.Numero]][[endif]]}"
             "\\line %s: [[TabOfferta.Data|date]]"
             "[[if TabOfferta.Validita]]\\line %s: [[TabOfferta.Validita]] %s (%s [[TabOfferta.ValidaFino|date]])[[endif]]"
             % (BLUE, T["offer"], T["number"], T["offer_date"], T["valid"], T["days"], T["until"]))
    out.append(row([customer, "", offer], [PAGE_WIDTH // 2 - 200, 400, PAGE_WIDTH // 2 - 200], border=False))
    out.append("\\pard\\sa120\\par\n")
    label_width, value_width = 2900, PAGE_WIDTH - 2900
    for condition, label, field in (
            ("TabProgPann.PROGETTO", "project", "[[TabProgPann.PROGETTO]]"),
            ("TabProgPann.DIRECTOR", "director", "[[TabProgPann.DIRECTOR]]"),
            ("TabProgPann.PROGETTISTA", "designer", "[[TabProgPann.PROGETTISTA]]"),
            ("TabProgPann.SISTEMA", "system", "[[TabProgPann.SISTEMA]]"),
            ("TabProgPann.Sup_calefacta", "area", "[[TabProgPann.Sup_calefacta|#,##0.0]] " + T["square"]),
            ("TabProgPann.REVISIONE", "revision", "[[TabProgPann.REVISIONE]] [[TabProgPann.DATAREVISIONE|date]]"),
            ("TabProgPann.Realizzato1", "prepared", "[[TabProgPann.Realizzato1]] [[TabProgPann.Realizzato2]]")):
        out.append("[[if %s]]" % condition + row(["{\\cf%d %s}" % (BLUE, T[label]), field], [label_width, value_width])
                   + "[[endif]]")
    out.append("\\pard\\par\n")

    # ------------------------------------------------------------ articles
    # Columns: picture, code, description, unit, quantity, unit price, amount.
    priced = [1500, 1200, PAGE_WIDTH - 1500 - 1200 - 860 - 1150 - 1150 - 1300, 860, 1150, 1150, 1300]
    unpriced = priced[:4] + [priced[4] + priced[5] + priced[6]]
    titles = ["", T["code"], T["description"], T["unit"], T["quantity"], T["price"], T["amount"]]

    def description(dataset):
        return ("{\\b [[%s.dbREVE]]}[[if TabPanCondizioni.tipoDesc = 0]]\\line {\\fs17 [[%s.Descrizione]]}[[endif]]"
                % (dataset, dataset))

    def article_rows(dataset, picture):
        # Whole quantities (pieces, packs of whole units) without decimals.
        quantity = ("[[if %s.QuantIntera]][[%s.QuantReal|#,##0]][[else]][[%s.QuantReal|#,##0.00]][[endif]]"
                    % (dataset, dataset, dataset))
        priced_cells = [picture, "[[%s.Codice]]" % dataset, description(dataset), "[[%s.um]]" % dataset,
                        quantity, "[[%s.Prezzo|#,##0.00]]" % dataset,
                        "[[%s.TotPrezzo|#,##0.00]]" % dataset]
        # The last article of a level stays on the page of the level's subtotal.
        def rows(last):
            return ("[[if TabPanCondizioni.vedoPrezzi]]" + row(priced_cells, priced, right=(4, 5, 6), keep_with_next=last)
                    + "[[else]]" + row(priced_cells[:5], unpriced, right=(4,), keep_with_next=last) + "[[endif]]")
        return ("[[band %s]][[if %s.UltimaRiga]]" % (dataset, dataset) + rows(True) + "[[else]]" + rows(False)
                + "[[endif]][[end %s]]" % dataset)

    def column_titles():
        return ("[[if TabPanCondizioni.vedoPrezzi]]"
                + row(titles, priced, bold=True, shade=True, right=(4, 5, 6), keep_with_next=True, header=True)
                + "[[else]]"
                + row(titles[:5], unpriced, bold=True, shade=True, right=(4,), keep_with_next=True, header=True)
                + "[[endif]]")

    out.append("[[band TabPanTotaliFiltri]]")
    out.append(heading("[[TabPanTotaliFiltri.NomeFiltro]]", size=24))
    out.append(column_titles())
    out.append("[[if TabPanCondizioni.stampaImmaginiRipetute]]")
    out.append(article_rows("TabPanComputo", "[[jpegex(TabPanComputo.cod_immagine, 1250, 940)]]"))
    out.append("[[else]]")
    # One picture per picture group, its articles below it.
    out.append("[[band TabPanComputo1]]")
    out.append(row(["[[jpeg(\"computo1.jpg\")]]", ""], [priced[0], PAGE_WIDTH - priced[0]], border=False))
    out.append(article_rows("TabPanComputoMS", ""))
    out.append("[[end TabPanComputo1]]")
    out.append("[[endif]]")
    out.append("[[if TabPanCondizioni.vedoPrezzi]]")
    amount_width = priced[6]
    label_span = PAGE_WIDTH - amount_width
    out.append(row(["{\\b %s [[TabPanTotaliFiltri.NomeFiltro]]}" % T["subtotal"],
                    "{\\b [[TabPanTotaliFiltri.Tnetto|#,##0.00]]}"], [label_span, amount_width], right=(0, 1),
                   border=False))
    out.append("[[endif]]")
    out.append("[[end TabPanTotaliFiltri]]")

    # -------------------------------------------------------------- totals
    out.append("[[if TabPanCondizioni.vedoPrezzi]]")
    out.append(heading(T["totals"]))
    widths = [PAGE_WIDTH - 2600, 2600]
    out.append(row([T["net"], "[[TabPanTotali.TNetto_|currency]]"], widths, right=(1,), keep_with_next=True))
    # Discount and transport when entered, and what they leave to be taxed.
    out.append("[[if TabPanTotali.Sconto]]")
    out.append(row(["%s [[TabPanTotali.PercSconto|0.0]] %%" % T["discount"], "- [[TabPanTotali.Sconto|currency]]"],
                   widths, right=(1,), keep_with_next=True))
    out.append("[[endif]][[if TabPanTotali.Trasporto]]")
    out.append(row([T["transport"], "[[TabPanTotali.Trasporto|currency]]"], widths, right=(1,), keep_with_next=True))
    out.append("[[endif]][[if TabPanTotali.Variazioni]]")
    out.append(row([T["taxable"], "[[TabPanTotali.Imponibile|currency]]"], widths, bold=True, right=(1,),
                   keep_with_next=True))
    out.append("[[endif]]")
    out.append("[[if TabPanTotali.CheckIVA]]")
    out.append(row(["%s [[TabPanTotali.AliquotaIVA]]" % T["vat"], "[[TabPanTotali.IVAOfferta|currency]]"], widths,
                   right=(1,), keep_with_next=True))
    # The payment terms and notes below stay on the page of the total.
    out.append(row([T["gross"], "[[TabPanTotali.TotaleOfferta|currency]]"], widths, bold=True, shade=True, right=(1,),
                   keep_with_next=True))
    out.append("[[endif]]")
    out.append("[[endif]]")
    # The offer's terms under the totals.
    out.append("[[if TabOfferta.Pagamento]]\\pard\\sb240\\keepn{\\b\\cf%d %s}\\par\\pard [[TabOfferta.Pagamento]]\\par[[endif]]\n"
               % (BLUE, T["payment"]))
    out.append("[[if TabOfferta.Note]]\\pard\\sb240\\keepn{\\b\\cf%d %s}\\par\\pard [[TabOfferta.Note]]\\par[[endif]]\n"
               % (BLUE, T["notes"]))

    # --------------------------------------------------------------- rolls
    # The installer's page, printed only when asked for.
    out.append("[[if TabPanCondizioni.stampaRotoli]][[if TabRotoli.id]]")
    out.append(heading(T["rolls"], before=0, new_page=True))
    out.append("[[band TabRotoli]]")
    out.append("\\pard\\keepn\\sb200\\sa80{\\b %s [[TabRotoli.N]] \\endash  [[TabRotoli.tubo]], "
               "[[TabRotoli.conf|#,##0]] m}{\\fs17   (%s [[TabRotoli.scarto|#,##0.0]] m)}\\par\n" % (T["roll"], T["offcut"]))
    widths = [PAGE_WIDTH - 1500 - 1700 - 1700, 1500, 1700, 1700]
    out.append(row([T["room"], T["circuit"], T["length"] + " (m)", T["valve"]], widths, bold=True, shade=True,
                   right=(1, 2, 3), keep_with_next=True, header=True))
    out.append("[[band TabRotoliCircuiti]]")
    out.append(row(["[[TabRotoliCircuiti.desc]]", "[[TabRotoliCircuiti.codxamb]]",
                    "[[TabRotoliCircuiti.lungtot|#,##0.0]]", "[[TabRotoliCircuiti.vt]]"], widths, right=(1, 2, 3)))
    out.append("[[end TabRotoliCircuiti]]")
    out.append("[[end TabRotoli]]")
    out.append("[[endif]][[endif]]")

    # --------------------------------------------------------- attachments
    out.append("[[band TabPanInfoTecniche]]")
    out.append(heading("%s [[TabPanInfoTecniche.Filtro]]" % T["attachment"], before=0, new_page=True))
    out.append("\\pard\\qc [[jpeg(\"allegato.jpg\")]]\\par\n")
    out.append("[[end TabPanInfoTecniche]]")
    # The paragraph a document ends with after its last table: one point
    # high, so that it never takes a page of its own.
    out.append("\\pard\\plain\\fs2\\sl-20\\sb0\\sa0\\par}\n")
    return "".join(out)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "suite", "files")
    target = os.path.join(folder, "prototypes")
    os.makedirs(target, exist_ok=True)
    for language, texts in TEXTS.items():
        path = os.path.join(target, "TepidoraBillCQVZ_%s.rtf" % language)
        with open(path, "w", encoding="cp1252", newline="\r\n") as out:
            out.write(template(texts))


if __name__ == "__main__":
    main()
