-- The program's own Yes and No of its questions, the headings of the bill's
-- table as the command-line tool prints it, and the heat-loss table's
-- transmittance and loss columns.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES
 (99700, 'Sì', 'Yes', 'Sí', 'Oui', 'Ja', 'Sim'),
 (99701, 'No', 'No', 'No', 'Non', 'Nein', 'Não'),
 (99702, 'Codice', 'Code', 'Código', 'Code', 'Artikelnr.', 'Código'),
 (99703, 'Articolo', 'Article', 'Artículo', 'Article', 'Artikel', 'Artigo'),
 (99704, 'U.m.', 'Unit', 'Ud.', 'Unité', 'Einheit', 'Unid.'),
 (99705, 'Quantità', 'Quantity', 'Cantidad', 'Quantité', 'Menge', 'Quantidade'),
 (99706, 'Pezzi', 'Units', 'Unidades', 'Unités', 'Einheiten', 'Unidades'),
 (99707, 'Prezzo', 'Price', 'Precio', 'Prix', 'Preis', 'Preço'),
 (99708, 'Importo', 'Amount', 'Importe', 'Montant', 'Betrag', 'Valor'),
 (99709, 'Imponibile', 'Net', 'Base imponible', 'Montant HT', 'Netto', 'Valor líquido'),
 (99710, 'IVA', 'VAT', 'IVA', 'TVA', 'MwSt.', 'IVA'),
 (99711, 'Totale', 'Total', 'Total', 'Total TTC', 'Brutto', 'Total'),
 (99712, '(a confezioni intere)', '(in whole packs)', '(en envases completos)', '(par conditionnements entiers)', '(in ganzen Gebinden)', '(em embalagens inteiras)'),
 (99713, '(senza confezioni)', '(without packs)', '(sin envases)', '(hors conditionnement)', '(ohne Gebinde)', '(sem embalagens)'),
 (99714, 'Avvertenze', 'Warnings', 'Advertencias', 'Avertissements', 'Hinweise', 'Avisos'),
 (99715, 'Dispersione [W]', 'Heat loss [W]', 'Pérdida de calor [W]', 'Déperdition [W]', 'Wärmeverlust [W]', 'Perda térmica [W]'),
 (99716, 'U [W/m²K]', 'U [W/m²K]', 'U [W/m²K]', 'U [W/m²K]', 'U [W/m²K]', 'U [W/m²K]');
