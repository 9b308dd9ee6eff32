-- Messages of files another program keeps locked, and of a damaged master catalog.
INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99200,
  'Il progetto è in uso da un altro programma',
  'The project is in use by another program',
  'El proyecto está en uso por otro programa',
  'Le projet est utilisé par un autre programme',
  'Das Projekt wird von einem anderen Programm verwendet',
  'O projeto está a ser utilizado por outro programa');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99201,
  'L''archivio è in uso da un altro programma',
  'The database is in use by another program',
  'La base de datos está en uso por otro programa',
  'La base de données est utilisée par un autre programme',
  'Die Datenbank wird von einem anderen Programm verwendet',
  'A base de dados está a ser utilizada por outro programa');

INSERT INTO tabwm (Wnumero, WItalian, WEnglish, WSpanish, WFrench, WGerman, WPortuguese) VALUES (99202,
  'Il catalogo principale è danneggiato e non viene usato; reinstallare il programma',
  'The master catalog is damaged and is not used; reinstall the program',
  'El catálogo principal está dañado y no se utiliza; reinstale el programa',
  'Le catalogue principal est endommagé et n''est pas utilisé ; réinstallez le programme',
  'Der Hauptkatalog ist beschädigt und wird nicht verwendet; installieren Sie das Programm neu',
  'O catálogo principal está danificado e não é utilizado; reinstale o programa');
