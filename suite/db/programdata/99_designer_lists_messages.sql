-- Messages of the designer's own lists (floor coverings, floor and ceiling
-- library, material archive, room descriptions): putting them back to the
-- ones shipped with the program.

-- The menu command.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99400,
  'Ripristina gli elenchi forniti',
  'Restore the shipped lists',
  'Restablecer las listas suministradas',
  'Rétablir les listes fournies',
  'Mitgelieferte Listen wiederherstellen',
  'Repor as listas fornecidas');

-- Its confirmation; the folder of the lists follows it.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99401,
  'I pavimenti, la libreria di solai e soffitti, l''archivio dei materiali, le descrizioni degli ambienti e gli allegati del computo tornano quelli forniti con il programma: le voci aggiunte o modificate andranno perse. Continuare?',
  'The floor coverings, the floor and ceiling library, the material archive, the room descriptions and the bill attachments go back to the ones shipped with the program: entries you added or changed will be lost. Continue?',
  'Los pavimentos, la biblioteca de forjados y techos, el archivo de materiales, las descripciones de los ambientes y los anexos del presupuesto vuelven a ser los suministrados con el programa: se perderán las entradas añadidas o modificadas. ¿Continuar?',
  'Les revêtements de sol, la bibliothèque de planchers et plafonds, l''archive des matériaux, les descriptions des pièces et les annexes du métré redeviennent ceux fournis avec le programme : les entrées ajoutées ou modifiées seront perdues. Continuer ?',
  'Die Bodenbeläge, die Bibliothek der Böden und Decken, das Materialarchiv, die Raumbezeichnungen und die Anlagen des Aufmaßes werden auf die mit dem Programm gelieferten zurückgesetzt: Hinzugefügte oder geänderte Einträge gehen verloren. Fortfahren?',
  'Os pavimentos, a biblioteca de lajes e tetos, o arquivo de materiais, as descrições dos compartimentos e os anexos do orçamento voltam a ser os fornecidos com o programa: as entradas adicionadas ou alteradas serão perdidas. Continuar?');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99402,
  'Gli elenchi sono di nuovo quelli forniti con il programma.',
  'The lists are the ones shipped with the program again.',
  'Las listas vuelven a ser las suministradas con el programa.',
  'Les listes sont de nouveau celles fournies avec le programme.',
  'Die Listen sind wieder die mit dem Programm gelieferten.',
  'As listas voltaram a ser as fornecidas com o programa.');

-- No copy could be made (the data folder cannot be written): the program
-- works on the shipped files, which it never changes.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99403,
  'Gli elenchi in uso sono quelli forniti con il programma: non c''è nulla da ripristinare.',
  'The lists in use are the ones shipped with the program: there is nothing to restore.',
  'Las listas en uso son las suministradas con el programa: no hay nada que restablecer.',
  'Les listes utilisées sont celles fournies avec le programme : il n''y a rien à rétablir.',
  'Die verwendeten Listen sind die mit dem Programm gelieferten: Es gibt nichts wiederherzustellen.',
  'As listas em uso são as fornecidas com o programa: não há nada a repor.');
