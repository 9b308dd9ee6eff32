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
  'Gli elenchi tornano quelli forniti con il programma: le voci aggiunte o modificate andranno perse. Continuare?',
  'The lists go back to the ones shipped with the program: entries you added or changed will be lost. Continue?',
  'Las listas vuelven a ser las suministradas con el programa: se perderán las entradas añadidas o modificadas. ¿Continuar?',
  'Les listes redeviennent celles fournies par le programme : les entrées ajoutées ou modifiées seront perdues. Continuer ?',
  'Die Listen werden auf die mitgelieferten zurückgesetzt: Hinzugefügte oder geänderte Einträge gehen verloren. Fortfahren?',
  'As listas voltam a ser as fornecidas com o programa: as entradas adicionadas ou alteradas serão perdidas. Continuar?');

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
