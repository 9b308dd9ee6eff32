-- Messages of the bill of quantities.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (92000,
  'Il computo metrico non si può calcolare: mancano nel catalogo o nel progetto',
  'The bill of quantities cannot be computed: the catalog or the project lacks',
  'No se puede calcular el presupuesto: faltan en el catálogo o en el proyecto',
  'Le métré ne peut pas être calculé : il manque au catalogue ou au projet',
  'Das Leistungsverzeichnis kann nicht berechnet werden: im Katalog oder im Projekt fehlen',
  'O orçamento não pode ser calculado: faltam no catálogo ou no projeto');
